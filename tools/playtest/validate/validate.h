#pragma once

#include <filesystem>
#include <optional>

#include "data/tables/data_problem.h"
#include "playtest/validate/content_files.h"

namespace lf {

// Every fault of the tables, texts and layouts.
DataProblems ValidateContent(validate::ContentFiles files);

// The command `playtest validate [ASSETS_DIR]`: prints the faults and returns the exit code. Without a folder it checks
// what is compiled into the program.
int RunValidate(std::optional<std::filesystem::path> assetsDir);

}  // namespace lf
