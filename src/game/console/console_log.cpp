/*
 * Joins the command line to the log: submitted lines go to the commands, and whatever is logged
 * comes back through the subscription as text.
 */
#include "game/console/console_log.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"

namespace lf {
namespace {

constexpr std::size_t LinesKept = 60;

}  // namespace

ConsoleLog::ConsoleLog() {
    AddBackendCommands(_commands);
    AddProgressCommands(_commands);

    Life().Add(Log::Subscribe([this](ELogLevel, std::string_view line) {
        _lines.emplace_front(line);
        if (_lines.size() > LinesKept) _lines.pop_back();
        _isStale = true;
    }));
    Life().Observe(_input.Submitted, [this](const std::string& line) {
        _commands.Run(line);
        _input.SetText("");
    });
}

void ConsoleLog::LateUpdate() {
    // The label is rebuilt here at most once per update, however many lines arrived since the last
    // one.
    if (std::exchange(_isStale, false)) _text.SetText(fmt::to_string(fmt::join(_lines, "\n")));
}

}  // namespace lf
