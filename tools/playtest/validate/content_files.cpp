/*
 * Collects the files under test into one map from asset path to bytes, either from the assets
 * built into the program or from a folder on disk, where built-in generated files fill the gaps.
 */
#include "playtest/validate/content_files.h"

#include <fstream>
#include <sstream>

#include "engine/platform/assets.h"

namespace lf::validate {
namespace {

// Written by the asset packer: one path a line.
constexpr std::string_view GeneratedList = "generated.txt";

bool IsRead(std::string_view path) { return path.ends_with(".json") || path.ends_with(".qml"); }

// Other files get an empty string, so their paths are still in the map and can be looked up.
std::string_view BuiltInBytes(std::string_view path) { return IsRead(path) ? Assets::Read(path) : ""; }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

ContentFiles BuiltInFiles() {
    ContentFiles files;
    for (const std::string& path : Assets::List("")) files.emplace(path, BuiltInBytes(path));
    return files;
}

ContentFiles FilesOfFolder(const std::filesystem::path& folder) {
    ContentFiles files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        files.emplace(path, IsRead(path) ? ReadFile(entry.path()) : "");
    }
    std::istringstream generated{std::string(Assets::Read(GeneratedList))};
    // emplace keeps an entry that is already there, so this has to follow the folder walk for the
    // folder's own files to win.
    for (std::string path; std::getline(generated, path);) files.emplace(path, BuiltInBytes(path));
    return files;
}

}  // namespace lf::validate
