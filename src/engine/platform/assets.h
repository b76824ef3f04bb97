#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files of assets/ and of the generators, compiled into the program. A path is like "tables/ItemDataTable.json".
// Qt finds the same files under ":/assets/" once Mount has been called, as the Engine and every function here do.
namespace lf::Assets {

void Mount();
bool Exists(std::string_view path);
// The bytes stay valid for the whole run. A missing file is an error that names it.
std::string_view Read(std::string_view path);
// The paths of all files below a folder, sorted. Empty lists everything.
std::vector<std::string> List(std::string_view folder);

// For tests: puts a file in, or over a real one, until the run ends.
void Substitute(std::string path, std::string content);
// For tests: hides a file until the run ends, or until it is substituted.
void Remove(std::string_view path);

}  // namespace lf::Assets
