#pragma once

#include <cerrno>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lf {

enum class EFileStep { Read, Create, Write, Sync, Rename, SyncFolder, Delete };

// A failure's text names the file, the step and the system's reason.
template <class T = void>
using FileResult = std::expected<T, std::string>;

// The files of the player's data folder, by name.
namespace Files {

std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
FileResult<std::string> Read(std::string_view name);
// Writes a temporary file, syncs it and renames it: whatever happens, the file is wholly old or wholly new.
FileResult<> Replace(std::string_view name, std::string_view content);
// A file that is not there counts as deleted.
FileResult<> Delete(std::string_view name);
// Replaces a file that has the new name already.
FileResult<> Rename(std::string_view name, std::string_view newName);
// Renames an unreadable file to a free name such as "NAME.damaged", and gives that name.
FileResult<std::string> KeepAside(std::string_view name);

// For tests: asked before each step; true makes that step fail, for the reason of that errno.
void SetFaultInjector(std::function<bool(EFileStep, std::string_view name)> shouldFail, int error = EIO);
// Whether the latest step that failed did so because the device's storage is full.
bool WasStorageFull();
// The player hears once a run that the device's storage is full: true for the first to ask, false after.
bool ShouldTellStorageFull();

}  // namespace Files

// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace lf
