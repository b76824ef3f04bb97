#pragma once

#include <nlohmann/json.hpp>

#include "game/console/console_commands.h"

namespace lf {

// The arguments of a server script, from words like: count int|3 name abc. A type that is not known drops its key.
// Throws std::invalid_argument for an odd count, a repeated key or a value that does not parse.
nlohmann::json ParseScriptArguments(const ConsoleCommands::Rest& words);

}  // namespace lf
