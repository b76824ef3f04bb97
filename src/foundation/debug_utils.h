#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "engine/core/log.h"
#include "foundation/to_text.h"

// LF_DEBUG(Log(text)) or LF_DEBUG(Assert::IsTrue(...)): in a shipped build not even the arguments are evaluated.
#define LF_DEBUG(...)                                                    \
    do {                                                                 \
        if constexpr (::lf::build::IsDev) ::lf::DebugUtils::__VA_ARGS__; \
    } while (false)

// The game's logging front. Only Logging writes in a shipped build; the numbered lines, which name the calling class
// and method, are for development: "[00042] [SaveManager.TrySave] message".
namespace lf::DebugUtils {

using Caller = std::source_location;

// Hands the message to the engine's log unchanged.
inline void Logging(ELogLevel logType, std::string_view message) { lf::Log::Write(logType, message); }

void Log(std::string_view message, Caller caller = Caller::current());
void LogWarning(std::string_view message, Caller caller = Caller::current());
void LogError(std::string_view message, Caller caller = Caller::current());
// "<color=yellow>[42] message</color>", counted like a numbered line.
void CustomLog(std::string_view message);
// Throws PanicException with the numbered line.
[[noreturn]] void Panic(std::string_view message, Caller caller = Caller::current());

// There is one stopwatch, so timings do not nest.
void StartStopwatch();
void StopStopwatchAndLog(std::string_view message, Caller caller = Caller::current());

// Counts the line. Code in a lambda is reported as the method around it, with the outermost class below the
// namespaces as its class. Namespaces are the scopes whose names start in lower case.
std::string NumberedLine(std::string_view message, std::string_view callerSignature);

// xs [ 1, 2, 3 ]
template <class List>
std::string ListText(std::string_view name, const List& list) {
    std::string text = fmt::format("{} [ ", name);
    for (const auto& element : list) text += ToText(element) + ", ";
    return text.replace(text.size() - 2, 2, " ]");
}

template <class Map>
std::string MapText(std::string_view name, const Map& dictionary, bool isPretty) {
    const char* lineBreak = isPretty ? "\n" : "";
    std::string text = fmt::format("{} [ {}", name, lineBreak);
    for (const auto& [key, value] : dictionary)
        text += fmt::format("\t{} : {}, {}", ToText(key), ToText(value), lineBreak);
    text += lineBreak;
    return text.replace(text.size() - 2, 2, " ]");
}

template <class List>
void Log(std::string_view name, const List& list, Caller caller = Caller::current()) {
    Log(ListText(name, list), caller);
}

template <class Map>
void Log(std::string_view name, const Map& dictionary, bool isPretty, Caller caller = Caller::current()) {
    Log(MapText(name, dictionary, isPretty), caller);
}

}  // namespace lf::DebugUtils
