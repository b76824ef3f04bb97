#pragma once

#include <filesystem>
#include <memory>

class QLockFile;

namespace lf {

// Claims a data folder for one running game, since two would overwrite each other's saves. The claim of a game that
// has crashed does not count.
class FolderLock {
public:
    // Creates the folder. Throws, with a message for the player, when it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

private:
    std::unique_ptr<QLockFile> _file;
};

}  // namespace lf
