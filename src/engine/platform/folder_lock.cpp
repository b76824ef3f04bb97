#include "engine/platform/folder_lock.h"

#include <QLockFile>
#include <stdexcept>

namespace lf {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _file(std::make_unique<QLockFile>(QString::fromStdString((folder / "running.lock").string()))) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(folder, reportedBelow);
    // Age alone must not make the lock stale: a game runs for days.
    _file->setStaleLockTime(0);
    if (_file->tryLock()) return;
    throw std::runtime_error(_file->error() == QLockFile::LockFailedError
                                 ? "the game is already running on the data folder " + folder.string()
                                 : "cannot write to the data folder " + folder.string());
}

FolderLock::~FolderLock() = default;

}  // namespace lf
