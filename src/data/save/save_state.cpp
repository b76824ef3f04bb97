/*
 * Keeps the local copy of the save. A pause or the quit leads to WriteLocalNow, which lets the
 * bindings store what they hold back and then passes the newest buffer to WriteLocal, where Mode
 * picks the guest file or the backup. Origin must be set before a backup is written, because
 * CreateBackup copies it into the file and ClaimBackup later reads the owner from there. The
 * functions at the end make tasks wait for a running save and end the game once the session is
 * taken over.
 */
#include "data/save/save_state.h"

#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "data/save/save_cipher.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace lf {
namespace {

constexpr int StorageFullText = 1100082;

// The cloud of a run without online services.
class NoCloud final : public ISaveCloud {
    template <class T = Unit>
    static Answer<T> Unreachable() {
        co_return Error{NetError::NoInternet()};
    }

    std::string PlayerId() const override { return {}; }
    Answer<Values> GetValues() override { return Unreachable<Values>(); }
    Answer<> SetValues(Texts) override { return Unreachable(); }
    Answer<> DeleteValue(std::string) override { return Unreachable(); }
    Answer<> DeleteAll() override { return Unreachable(); }
    Answer<> RemoveBestScore() override { return Unreachable(); }
    Answer<> DeleteAccountUgs() override { return Unreachable(); }
    Answer<std::string> LoggingValues(TrackingDataDTO) override { return Unreachable<std::string>(); }
    Answer<std::string> OnUploadSaveDataJson(std::string) override { return Unreachable<std::string>(); }
    void Dispose() override {}
};

// In hexadecimal, because the id comes from a server and must not be able to name another file.
std::string ShelfOf(std::string_view playerId) {
    std::string name = fmt::format("{}.", save_files::Backup);
    // Two digits for each byte keep different ids apart: "a1" becomes 6131. An unsigned char keeps
    // bytes above 0x7f from being formatted as negative numbers.
    for (const unsigned char byte : playerId) name += fmt::format("{:02x}", byte);
    return name;
}

IOption<std::string> OwnerOf(const SaveFile& backup) {
    // A backup that cannot be read counts as empty and so has no owner; ClaimBackup then leaves it
    // where it is.
    const SavedValues values = backup.Read().value_or(SavedValues());
    const auto origin = values.find(BackupOrigin::Key);
    if (origin == values.end() || !origin->second.Holds<BackupOrigin>()) return std::nullopt;
    return origin->second.As<BackupOrigin>().PlayerId;
}

// A backup may be the only copy of its player's last progress, so it waits on a shelf while someone else plays here.
void ClaimBackup(const SaveFile& backup, const std::string& playerId) {
    const auto move = [](const std::string& from, const std::string& to) {
        if (const auto moved = Files::Rename(from, to); !moved) Log::Error(moved.error());
    };
    // The other player's backup has to go first, since the second move needs the name to be free.
    // If the first move fails, the file still exists and the second is skipped rather than
    // replacing it.
    if (const auto owner = OwnerOf(backup); owner && *owner != playerId) move(backup.Name, ShelfOf(*owner));
    if (!backup.Exists() && Files::Exists(ShelfOf(playerId))) move(ShelfOf(playerId), backup.Name);
}

}  // namespace

SaveState::SaveState() : Cloud(std::make_shared<NoCloud>()) { WatchApplication(); }

void SaveState::WatchApplication() {
    // A suspended program may never run again, so neither of these can wait for the debounced save.
    const auto onPaused = [this](bool isPaused) {
        if (isPaused) WriteLocalNow();
    };
    const auto onQuitting = [this] {
        WriteLocalNow();
        // The tasks that may still use the cloud are stopped before the cloud is disposed.
        Background.End();
        Upload.Cancel();
        Cloud->Dispose();
    };
    ApplicationWatch = Subscription::Holding(Application::OnPaused().Subscribe(onPaused),
                                             Application::OnQuitting().Subscribe(onQuitting));
}

void SaveState::StartFromCloud(SaveStamp base) {
    // Takes the player's id from Cloud, so Cloud must already be the one of the signed-in player.
    Origin = {.PlayerId = Cloud->PlayerId(), .Base = base, .Own = {.Writer = SaveCipher::UniqueNumber()}};
}

void SaveState::MoveToCloud() {
    // The exchange sets the mode and yields the former one, so a repeated call neither claims a
    // backup nor resets Origin. The claim precedes this player's first backup, which would
    // otherwise replace someone else's.
    if (std::exchange(Mode, SaveManager::EMode::Cloud) == SaveManager::EMode::Offline) {
        ClaimBackup(BackupSettings, Cloud->PlayerId());
        StartFromCloud({});
    }
    Buffers.MarkAllChanged();
}

bool SaveState::WriteLocal(const SavedValues& values) const {
    if (Mode != SaveManager::EMode::Offline) return CreateBackup(values);
    return Report(GuestSettings.Write(values));
}

bool SaveState::CreateBackup(const SavedValues& values) const {
    // The stamp goes into a copy, so the caller's values stay free of it.
    SavedValues backup = values;
    backup[BackupOrigin::Key] = SavedValue::From(Origin);
    return Report(BackupSettings.Write(backup));
}

bool SaveState::Report(const FileResult<>& written) const {
    if (written) return true;
    // A full disk is no fault of the game's: play goes on, every save tries again, and the player learns why.
    if (!Files::WasStorageFull()) {
        Log::Error(written.error());
    } else {
        Log::Warning(written.error());
        // The exchange comes first, so ShouldTellStorageFull is asked once even if its answer is
        // no.
        if (!std::exchange(HasToldStorageFull, true) && Files::ShouldTellStorageFull()) {
            TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(StorageFullText)});
        }
    }
    return false;
}

void SaveState::WriteLocalNow() {
    if (Phase != EPhase::Open) return;
    // Bindings may hold changes back until the next frame; this makes them store those before the
    // buffers are read.
    OnFlush.Emit();
    if (!Buffers.IsEmpty()) WriteLocal(Buffers.Newest());
}

Task<> SavingLock::WaitForSave(const SaveState& state) {
    // This only waits. The caller still has to create its own SavingLock afterwards.
    return WaitUntil([&state] { return !state.IsSaving; });
}

bool QuitIfTakenOver(const NetError& error) {
    if (error != NetError::Ugs::InvalidSession()) return false;
    ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    return true;
}

IOption<TrackingDataDTO> TryCreateReport(const SaveBuffers& buffers) {
    IOption<TrackingDataDTO> report;
    Log::Guard("Building the progress report", [&] { report = buffers.CreateLoggingDto(); });
    return report;
}

Task<bool> SendReport(ISaveCloud& cloud, IOption<TrackingDataDTO> report) {
    if (!report) co_return true;
    const auto answer = co_await cloud.LoggingValues(*report);
    // E() is read only after a failure. Without internet, for example, QuitIfTakenOver returns
    // false and the result is true.
    co_return answer.IsOk() || !QuitIfTakenOver(answer.E());
}

}  // namespace lf
