#pragma once

#include <filesystem>
#include <string>

namespace lf {

// Claims a data folder for one running game, since two would overwrite each other's saves. The claim of a game that
// has crashed does not count.
class FolderLock {
public:
    // Creates the folder. Throws, with a message for the player, when it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    [[noreturn]] void Refuse(const std::string& reason) const;

    int _file = -1;
};

}  // namespace lf
