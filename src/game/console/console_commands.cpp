/*
 * Splits a typed line at whitespace, looks up the first word and hands the rest to the function
 * stored by Add, which parses them and calls the command.
 */
#include "game/console/console_commands.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace lf {

void ConsoleCommands::Run(const std::string& line) {
    std::istringstream stream(line);
    const std::vector<std::string> typed{std::istream_iterator<std::string>(stream), {}};
    if (typed.empty()) return;
    // Only the command, since its arguments may hold a password.
    Log::Info("> " + typed.front());

    // Answered before the lookup, so a command registered under this word would not be reached.
    if (typed.front() == "help") {
        for (const auto& [word, command] : _commands) Log::Info(fmt::format("{}: {}", word, command.help));
        return;
    }
    const auto command = _commands.find(typed.front());
    if (command == _commands.end()) return Log::Warning(fmt::format("There is no command {}; try help", typed.front()));
    try {
        // A view into typed, valid only until Run returns; Take copies what a command needs.
        Words arguments = Words(typed).subspan(1);
        command->second.run(arguments, _running);
    } catch (const std::invalid_argument& mistake) {
        Log::Warning(fmt::format("{}: {}", typed.front(), mistake.what()));
    }
}

}  // namespace lf
