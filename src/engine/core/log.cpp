/*
 * Sends each log line to the run's error count, the standard error stream and the subscribers, in
 * that order. The state is kept per run, so the count and the verbose switch belong to one run.
 */
#include "engine/core/log.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"

namespace lf {
namespace {

struct LogState {
    Signal<ELogLevel, std::string_view> written;
    int errorCount = 0;
    bool isVerbose = false;
};

std::string_view NameOf(ELogLevel level) {
    if (Log::IsError(level)) return "error";
    return level == ELogLevel::Warning ? "warning" : "info";
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view text) {
    auto& log = PerRun<LogState>();
    // Counted before the line is passed on, so a subscriber that reads ErrorCount finds this one
    // included.
    if (IsError(level)) ++log.errorCount;
    // Not fmt::print, which throws when the stream is closed.
    if (level != ELogLevel::Info || log.isVerbose)
        std::fputs(fmt::format("{}: {}\n", NameOf(level), text).c_str(), stderr);
    // Not subject to the verbose switch: subscribers also get the ordinary lines that were not
    // printed.
    log.written.Emit(level, text);
}

void Log::Exception(const std::exception_ptr& failure, std::string_view context) {
    Write(ELogLevel::Exception, fmt::format("{}: {}", context, MessageOf(failure)));
}

int Log::ErrorCount() { return PerRun<LogState>().errorCount; }
void Log::SetVerbose(bool isVerbose) { PerRun<LogState>().isVerbose = isVerbose; }

Subscription Log::Subscribe(std::function<void(ELogLevel, std::string_view)> listener) {
    return PerRun<LogState>().written.Subscribe(std::move(listener));
}

// An exception_ptr can only be examined by throwing it again. It must not be null. The message is
// copied into the result, as what() lasts no longer than its exception.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace lf
