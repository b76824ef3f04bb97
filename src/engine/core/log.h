#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/subscription.h"

namespace lf {

enum class ELogLevel { Error, Assert, Warning, Info, Exception };

// The engine's log. An error is a defect or a real failure: the test driver fails a run that logs one.
namespace Log {

void Write(ELogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(ELogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(ELogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(ELogLevel::Error, text); }
void Exception(const std::exception_ptr& failure, std::string_view context);

inline bool IsError(ELogLevel level) { return level != ELogLevel::Warning && level != ELogLevel::Info; }
// Errors, failed assertions and exceptions of this run.
int ErrorCount();

// Warnings and errors go to the standard error stream; ordinary lines only after this is turned on.
void SetVerbose(bool isVerbose);
// Hears every line while the handle lives.
Subscription Subscribe(std::function<void(ELogLevel, std::string_view)> listener);

// Calls `action` and logs what it throws, so that one faulty callback does not end the frame.
template <class Action>
void Guard(std::string_view context, Action&& action) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception(), context);
    }
}

}  // namespace Log

std::string MessageOf(const std::exception_ptr& failure);

}  // namespace lf
