/*
 * Runs a playtest script against a driver, one command per line. RunScript wraps each line in a
 * Words cursor, looks up its first word in the command table and lets the command consume the
 * rest. The cursor only views the line's characters, so it must not outlive that string.
 */
#include "playtest/script.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace lf::playtest {
namespace {

constexpr char Blanks[] = " \t\r";

// For a text of blanks alone, the first search gives npos, which min cuts to the length, and the
// second gives npos too, where npos + 1 wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

bool Words::IsEmpty() const { return Trimmed(_rest).empty(); }

std::string Words::Next() {
    if (IsEmpty()) throw std::runtime_error("an argument is missing");
    _rest = Trimmed(_rest);
    const std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    _rest.remove_prefix(word.size());
    return word;
}

double Words::NextNumber() { return ParseNumber(Next()); }

std::string Words::Rest() {
    if (IsEmpty()) throw std::runtime_error("an argument is missing");
    // The exchange leaves the cursor empty, so RunScript finds no surplus arguments afterwards.
    return std::string(Trimmed(std::exchange(_rest, {})));
}

double ParseNumber(std::string_view word) {
    // from_chars takes a minus but no plus, so "+2.5" is parsed as "2.5".
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use, so "3s" is caught by the end pointer.
    // It also accepts "inf" and "nan", which only the last test turns away.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    const CommandTable commands = AllCommands();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Words words(line);
        if (words.IsEmpty() || Trimmed(line).starts_with('#')) continue;
        try {
            const auto command = commands.find(words.Next());
            if (command == commands.end()) throw std::runtime_error("there is no such command");
            command->second.Run(driver, words, out);
            // Surplus words are noticed only after the command has run, so its effects have
            // already happened when this throws.
            if (!words.IsEmpty()) throw std::runtime_error("there are too many arguments");
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, Trimmed(line), failure.what()));
        }
        out.flush();
    }
}

std::string RunScript(Driver& driver, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(driver, in, out);
    return out.str();
}

}  // namespace lf::playtest
