#include "foundation/debug_utils.h"

#include <chrono>
#include <cstdint>

#include "engine/core/per_run.h"
#include "foundation/result.h"

namespace lf::DebugUtils {
namespace {

struct DebugState {
    std::chrono::steady_clock::time_point stopwatchStart;
    std::uint32_t logCount = 0;
};

// "void lf::Shop<T>::Buy(int)::(lambda)" gives "Shop.Buy"; empty when the signature names no function.
std::string CallerName(std::string_view signature) {
    constexpr std::string_view Unnamed = "(anonymous namespace)::";
    std::string name;
    for (int depth = 0; !signature.empty(); signature.remove_prefix(1)) {
        if (signature.starts_with(Unnamed)) signature.remove_prefix(Unnamed.size());
        const char c = signature.front();
        if (depth == 0 && c == '(') break;
        if (c == '<') ++depth;
        if (depth == 0) name += c;
        if (c == '>') --depth;
    }
    if (signature.empty()) return {};

    name.erase(0, name.find_last_of(" *&") + 1);
    if (name.starts_with("lf::")) name.erase(0, 4);
    const std::size_t methodAt = name.rfind("::");
    if (methodAt == std::string::npos) return '.' + name;
    const std::string owner = name.substr(0, methodAt);
    return owner.substr(owner.rfind(':') + 1) + '.' + name.substr(methodAt + 2);
}

void WriteNumbered(ELogLevel level, std::string_view message, const Caller& caller) {
    if constexpr (build::IsDev) Logging(level, NumberedLine(message, caller.function_name()));
}

}  // namespace

void Log(std::string_view message, Caller caller) { WriteNumbered(ELogLevel::Info, message, caller); }

void Panic(std::string_view message, Caller caller) {
    throw PanicException(NumberedLine(message, caller.function_name()));
}

void StartStopwatch() { PerRun<DebugState>().stopwatchStart = std::chrono::steady_clock::now(); }

void StopStopwatchAndLog(std::string_view message, Caller caller) {
    if constexpr (build::IsDev) {
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - PerRun<DebugState>().stopwatchStart;
        Log(fmt::format("{} ({:.2f} ms)", message, elapsed.count()), caller);
    }
}

std::string NumberedLine(std::string_view message, std::string_view callerSignature) {
    const std::uint32_t number = PerRun<DebugState>().logCount++;
    const std::string caller = CallerName(callerSignature);
    if (caller.empty()) return fmt::format("[{:05}] {}", number, message);
    return fmt::format("[{:05}] [{}] {}", number, caller, message);
}

}  // namespace lf::DebugUtils
