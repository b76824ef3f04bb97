/*
 * Sorts a program's arguments, in one pass, into operands and named values; an option given twice
 * keeps its last value.
 */
#include "game/command_line.h"

#include <algorithm>

namespace lf {

CommandLine::CommandLine(std::span<const std::string> arguments, std::initializer_list<std::string_view> options,
                         std::initializer_list<std::string_view> flags) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        if (!argument->starts_with('-') || *argument == "-") {
            _operands.push_back(*argument);
        } else if (std::ranges::count(flags, *argument)) {
            // The empty value only makes Has true. Flags match the whole argument, so "--name=x"
            // is not taken as one.
            _given[name] = {};
        } else if (!std::ranges::count(options, name)) {
            throw UsageError("unknown option " + *argument);
        } else {
            if (equals != std::string::npos) {
                _given[name] = argument->substr(equals + 1);
            } else if (argument + 1 != arguments.end()) {
                // Takes the next argument even if it starts with '-', and steps over it so that
                // the loop does not read it again.
                _given[name] = *++argument;
            }
            if (_given[name].empty()) throw UsageError(name + " needs a value");
        }
    }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    return Has(name) ? std::optional(_given.at(name)) : std::nullopt;
}

}  // namespace lf
