#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scope.h"

namespace lf {

// A word of a typed command as a number, a flag or a text. Throws std::invalid_argument when it is not one.
template <class T>
T ParseArgument(const std::string& word) {
    if constexpr (std::same_as<T, std::string>) {
        return word;
    } else if constexpr (std::same_as<T, bool>) {
        if (word != "true" && word != "false") throw std::invalid_argument("\"" + word + "\" is not true or false");
        return word == "true";
    } else {
        T value{};
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (failure != std::errc() || *end != '\0')
            throw std::invalid_argument("\"" + word + "\" is not a number that fits");
        return value;
    }
}

// The typed commands of the developer console. A command is a function; its words are parsed by its parameter types,
// and a last parameter of type Rest takes all that are left. One that returns a task runs on in the background.
class ConsoleCommands {
public:
    using Rest = std::vector<std::string>;

    template <class Result, class... Args>
    void Add(std::string word, std::string help, Result (*command)(Args...)) {
        _commands[std::move(word)] = {std::move(help), [command](Words& words, [[maybe_unused]] Scope& running) {
                                          // Braces, so that the words are taken from left to right.
                                          std::tuple<Args...> arguments{Take<Args>(words)...};
                                          if (!words.empty()) throw std::invalid_argument("too many arguments");
                                          if constexpr (std::is_void_v<Result>) {
                                              std::apply(command, arguments);
                                          } else {
                                              running.Run(std::apply(command, arguments));
                                          }
                                      }};
    }

    // A mistyped line is answered in the log. "help" lists the commands.
    void Run(const std::string& line);

private:
    using Words = std::span<const std::string>;

    struct Command {
        std::string help;
        std::function<void(Words&, Scope&)> run;
    };

    template <class T>
    static T Take(Words& words) {
        if constexpr (std::same_as<T, Rest>) {
            const Words all = std::exchange(words, {});
            return {all.begin(), all.end()};
        } else {
            if (words.empty()) throw std::invalid_argument("an argument is missing");
            return ParseArgument<T>(std::exchange(words, words.subspan(1)).front());
        }
    }

    std::map<std::string, Command> _commands;
    Scope _running;
};

void AddBackendCommands(ConsoleCommands& commands);
void AddProgressCommands(ConsoleCommands& commands);

}  // namespace lf
