#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lf::validate {

// The files under test, by asset path. Only those that rules read (JSON and QML) have their bytes.
using ContentFiles = std::map<std::string, std::string, std::less<>>;

// What is compiled into the program.
ContentFiles BuiltInFiles();

// A folder laid out like assets/, completed by the generated files of the program that it does not replace.
ContentFiles FilesOfFolder(const std::filesystem::path& folder);

}  // namespace lf::validate
