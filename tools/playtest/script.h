#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace lf::playtest {

// What follows a command's name on its line, taken word by word. A missing or malformed word throws.
class Words {
public:
    explicit Words(std::string_view text) : _rest(text) {}

    bool IsEmpty() const;
    std::string Next();
    double NextNumber();
    // All that is left, spaces included.
    std::string Rest();

private:
    std::string_view _rest;
};

struct Command {
    // For the help text: "PATH SECONDS" and "presses and holds".
    std::string Arguments;
    std::string Purpose;
    std::function<void(Driver& driver, Words& words, std::ostream& out)> Run;
};

using CommandTable = std::map<std::string, Command>;

// Each file in commands/ adds its topic's commands; commands/all_commands.cpp lists them.
CommandTable AllCommands();

// A command a line; blank lines and those that begin with "#" are skipped. The first that fails throws, naming the
// line.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);
// Returns what the script prints.
std::string RunScript(Driver& driver, const std::string& script);

double ParseNumber(std::string_view word);

}  // namespace lf::playtest
