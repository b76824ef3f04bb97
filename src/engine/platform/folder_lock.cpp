#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lf {

// The claim is the system's lock on the file, which ends with the process. The file itself means nothing and stays.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(folder, reportedBelow);
    _file = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0 || ::access(folder.c_str(), W_OK) != 0) Refuse("cannot write to the data folder " + folder.string());
    if (::flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    Refuse((errno == EWOULDBLOCK ? "the game is already running on the data folder " : "cannot lock the data folder ") +
           folder.string());
}

FolderLock::~FolderLock() { ::close(_file); }

void FolderLock::Refuse(const std::string& reason) const {
    if (_file >= 0) ::close(_file);
    throw std::runtime_error(reason);
}

}  // namespace lf
