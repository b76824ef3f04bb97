/*
 * Builds numbered log lines that name the calling method, parsed out of the compiler's function
 * signature. Log, LogWarning, LogError and Panic share NumberedLine, and CustomLog draws on the
 * same counter, so their numbers form one sequence. That counter and the stopwatch's start live in
 * one DebugState, reached through PerRun.
 */
#include "foundation/debug_utils.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/per_run.h"
#include "foundation/result.h"

namespace lf::DebugUtils {
namespace {

struct DebugState {
    std::chrono::steady_clock::time_point stopwatchStart;
    std::uint32_t logCount = 0;
};

// "void lf::Shop<T>::Buy(int)" gives "Shop.Buy", and a lambda in "lf::Shop::Basket::Fill()" gives "Shop.Fill". A
// function outside any class gives ".Buy"; empty when the signature names no function.
std::string CallerName(std::string_view signature) {
    constexpr std::string_view Unnamed = "(anonymous namespace)::";
    std::string name;
    for (int depth = 0; !signature.empty(); signature.remove_prefix(1)) {
        // Skipped first, since its parenthesis would otherwise be taken for the start of the
        // parameters.
        if (signature.starts_with(Unnamed)) signature.remove_prefix(Unnamed.size());
        const char c = signature.front();
        if (depth == 0 && c == '(') break;
        // Raising the depth before the append and lowering it after keeps both brackets out:
        // "Shop<T>::Buy" becomes "Shop::Buy".
        if (c == '<') ++depth;
        if (depth == 0) name += c;
        if (c == '>') --depth;
    }
    if (signature.empty()) return {};
    // Whatever follows the parameters in a scope of its own is code defined inside the function.
    const bool isInner = signature.find(")::") != std::string_view::npos;

    // Cuts the return type. Without one, npos + 1 wraps to 0 and nothing is erased.
    name.erase(0, name.find_last_of(" *&") + 1);
    std::vector<std::string> scopes;
    // For "lf::Shop::Buy" the pieces end at 2, 8 and 13; `at` then becomes 15 and the loop stops.
    // It runs at least once, so there is a last piece to take as the method.
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find("::", at), name.size());
        scopes.push_back(name.substr(at, end - at));
        at = end + 2;
    }
    const std::string method = scopes.back();
    scopes.pop_back();
    std::erase_if(scopes, [](const std::string& scope) {
        return scope.empty() || std::islower(static_cast<unsigned char>(scope.front()));
    });
    if (scopes.empty()) return '.' + method;
    return (isInner ? scopes.front() : scopes.back()) + '.' + method;
}

void WriteNumbered(ELogLevel level, std::string_view message, const Caller& caller) {
    // A shipped build skips the whole line, so the counter does not move either.
    if constexpr (build::IsDev) Logging(level, NumberedLine(message, caller.function_name()));
}

}  // namespace

void Log(std::string_view message, Caller caller) { WriteNumbered(ELogLevel::Info, message, caller); }

void LogWarning(std::string_view message, Caller caller) { WriteNumbered(ELogLevel::Warning, message, caller); }

void LogError(std::string_view message, Caller caller) { WriteNumbered(ELogLevel::Error, message, caller); }

void CustomLog(std::string_view message) {
    if constexpr (build::IsDev) {
        lf::Log::Info(fmt::format("<color=yellow>[{}] {}</color>", PerRun<DebugState>().logCount++, message));
    }
}

void Panic(std::string_view message, Caller caller) {
    // Throws in every build; leaving checks out of a shipped one is up to the callers.
    throw PanicException(NumberedLine(message, caller.function_name()));
}

void StartStopwatch() { PerRun<DebugState>().stopwatchStart = std::chrono::steady_clock::now(); }

void StopStopwatchAndLog(std::string_view message, Caller caller) {
    if constexpr (build::IsDev) {
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - PerRun<DebugState>().stopwatchStart;
        // Passes the caller on, so the line names whoever stopped the watch. The start is kept, so
        // a second stop measures from the same moment.
        Log(fmt::format("{} ({:.2f} ms)", message, elapsed.count()), caller);
    }
}

std::string NumberedLine(std::string_view message, std::string_view callerSignature) {
    const std::uint32_t number = PerRun<DebugState>().logCount++;
    const std::string caller = CallerName(callerSignature);
    // Without a caller the line keeps its number and drops the second bracket.
    if (caller.empty()) return fmt::format("[{:05}] {}", number, message);
    return fmt::format("[{:05}] [{}] {}", number, caller, message);
}

}  // namespace lf::DebugUtils
