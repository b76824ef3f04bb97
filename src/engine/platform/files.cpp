/*
 * Reads, replaces, renames and deletes files in the data folder, and gives failures back as text.
 * Each system step runs through Attempt, which can make it fail on request, records its errno and
 * words the message. Replace strings several such steps together and stops at the first that
 * fails. WasStorageFull later reads the recorded errno, so callers need not parse the text.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/per_run.h"
#include "engine/platform/application.h"

namespace lf {
namespace {

struct FaultInjector {
    std::function<bool(EFileStep, std::string_view)> shouldFail;
    int error = EIO;
    int lastError = 0;  // Of the latest step that failed.
};

struct Descriptor {
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    // Call it once per object: a second call would overwrite the number without closing the first
    // file. The permissions, for the owner alone, apply only to a file that this call creates.
    bool Open(const std::filesystem::path& path, int flags) {
        number = ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
        return number >= 0;
    }
    int number = -1;
};

// `action` answers whether it worked, and leaves the reason in errno.
FileResult<> Attempt(EFileStep step, std::string_view name, const std::function<bool()>& action) {
    // Indexed by EFileStep, so the order must match the enum's.
    static constexpr std::array Verbs{"read", "create", "write", "sync", "rename", "sync the folder of", "delete"};
    FaultInjector& injector = PerRun<FaultInjector>();
    const bool isInjected = injector.shouldFail && injector.shouldFail(step, name);
    // An injected failure skips the action altogether, so the disk stays as it was before that
    // step.
    if (!isInjected && action()) return {};
    // Taken right after the action, before any other call can change errno. A later success does
    // not reset it.
    injector.lastError = isInjected ? injector.error : errno;
    const std::string reason = std::generic_category().message(injector.lastError);
    return std::unexpected(
        fmt::format("Cannot {} {}: {}", Verbs[static_cast<int>(step)], Files::PathOf(name).string(), reason));
}

bool WriteAll(int file, std::string_view content) {
    // A write may take only part of the content: if 6 of 10 bytes go through, the next round
    // offers the last 4. A signal that interrupts it before any byte is written just leads to
    // another round.
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

bool ReadAll(int file, std::string& content) {
    std::array<char, 16384> buffer{};
    while (true) {
        const ssize_t count = ::read(file, buffer.data(), buffer.size());
        // Zero bytes mean the end of the file. Fewer than the buffer holds do not, so the loop
        // goes on after a short read.
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.append(buffer.data(), count);
    }
}

}  // namespace

// Throws when there is no data folder, so the functions built on it throw in that case instead of
// returning a FileResult. The name should be relative, as joining an absolute one would drop the
// folder.
std::filesystem::path Files::PathOf(std::string_view name) { return Application::DataFolder() / name; }

bool Files::Exists(std::string_view name) {
    // A file that cannot be looked at is there, so that reading it fails instead of passing for a new player.
    std::error_code failure;
    return std::filesystem::exists(PathOf(name), failure) || failure;
}

FileResult<std::string> Files::Read(std::string_view name) {
    const auto path = PathOf(name);
    Descriptor file;
    std::string content;
    const auto read =
        Attempt(EFileStep::Read, name, [&] { return file.Open(path, O_RDONLY) && ReadAll(file.number, content); });
    // Whatever was read before the failure is dropped, so a caller never gets half a file.
    if (!read) return std::unexpected(read.error());
    return content;
}

FileResult<> Files::Replace(std::string_view name, std::string_view content) {
    const auto path = PathOf(name);
    const auto temporary = PathOf(fmt::format("{}.tmp", name));
    Descriptor file;
    Descriptor folder;
    // The order is what protects the file. The content is synced before the rename, or a power cut
    // could leave the real name on unfinished data. The folder is synced after it, because the
    // rename itself is an entry in the folder.
    const std::pair<EFileStep, std::function<bool()>> steps[] = {
        {EFileStep::Create, [&] { return file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC); }},
        {EFileStep::Write, [&] { return WriteAll(file.number, content); }},
        {EFileStep::Sync, [&] { return !Application::IsDurable() || ::fsync(file.number) == 0; }},
        {EFileStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; }},
        {EFileStep::SyncFolder,
         [&] {
             // A failure here is reported although the new content already has the real name.
             return !Application::IsDurable() ||
                    (folder.Open(path.parent_path(), O_RDONLY) && ::fsync(folder.number) == 0);
         }},
    };
    for (const auto& [step, action] : steps) {
        if (auto result = Attempt(step, name, action); !result) {
            ::unlink(temporary.c_str());
            // The message and the errno were taken before the unlink above, so its own outcome
            // does not matter. After a successful rename it finds nothing to delete.
            return result;
        }
    }
    return {};
}

FileResult<> Files::Delete(std::string_view name) {
    const auto path = PathOf(name);
    return Attempt(EFileStep::Delete, name, [&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT; });
}

FileResult<> Files::Rename(std::string_view name, std::string_view newName) {
    const auto from = PathOf(name);
    const auto to = PathOf(newName);
    return Attempt(EFileStep::Rename, name, [&] { return ::rename(from.c_str(), to.c_str()) == 0; });
}

FileResult<std::string> Files::KeepAside(std::string_view name) {
    std::string aside = fmt::format("{}.damaged", name);
    std::error_code ignored;
    // Rename would overwrite an earlier damaged file, so a free name is sought first:
    // "save.damaged", then "save.damaged2", "save.damaged3" and so on.
    for (int n = 2; std::filesystem::exists(PathOf(aside), ignored); ++n) aside = fmt::format("{}.damaged{}", name, n);
    if (const auto renamed = Rename(name, aside); !renamed) return std::unexpected(renamed.error());
    return aside;
}

void Files::SetFaultInjector(std::function<bool(EFileStep, std::string_view)> shouldFail, int error) {
    PerRun<FaultInjector>().shouldFail = std::move(shouldFail);
    PerRun<FaultInjector>().error = error;
}

bool Files::ShouldTellStorageFull() {
    struct Told {
        bool isTold = false;
    };
    // The exchange gives back the old value, false only the first time. Told is local to this
    // function, so nothing else can reach the flag.
    return !std::exchange(PerRun<Told>().isTold, true);
}

bool Files::WasStorageFull() {
    const int error = PerRun<FaultInjector>().lastError;
    // A used-up disk quota counts as full too. Before any failure the error is 0 and the answer is
    // false.
    return error == ENOSPC || error == EDQUOT;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lanternfall-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the string must be writable and holds the
    // real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception that leaves a destructor would
    // end the program.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace lf
