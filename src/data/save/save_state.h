#pragma once

#include <memory>

#include "data/save/backup_origin.h"
#include "data/save/save_buffers.h"
#include "data/save/save_cloud.h"
#include "data/save/save_file.h"
#include "data/save/save_manager.h"
#include "engine/core/per_run.h"
#include "engine/core/scope.h"

namespace lf {

// All that the save store keeps for a run. Private to this folder.
struct SaveState {
    enum class EPhase {
        NotLoaded,  // Also after a failed load: what is in memory is not the player's save, and must not replace it.
        Open,
        Deleted,  // For good; the game is about to quit.
    };

    SaveState();
    static SaveState& Get() { return PerRun<SaveState>(); }

    // From now on a pause or the quit writes the local file. Called again, it moves behind the systems that have
    // subscribed since, so that it writes what they store at that moment.
    void WatchApplication();
    // Starts a new line of backups from what the cloud holds.
    void StartFromCloud(SaveStamp base);
    // For a player who starts signed in, or a guest who has become one.
    void MoveToCloud();

    // Writes the guest file or the backup; a failure is logged and leaves the earlier file.
    bool WriteLocal(const SavedValues& values) const;
    // The local copy of what goes to the cloud, stamped with where it comes from. A failed write keeps the earlier
    // backup whole, since the file is replaced at once, so it is not deleted: it may hold saves that never reached the
    // cloud, which deleting it would lose, and the load passes over it once the cloud is ahead of it.
    bool CreateBackup(const SavedValues& values) const;
    // The same for everything up to this moment. It stays pending, so that the next save still sends it.
    void WriteLocalNow();

    // True when it was written; otherwise logs why, and tells the player once a run if the storage is full.
    bool Report(const FileResult<>& written) const;

    SaveBuffers Buffers;
    EPhase Phase = EPhase::NotLoaded;
    SaveManager::EMode Mode = SaveManager::EMode::Offline;
    BackupOrigin Origin;
    bool IsSaving = false;
    // Once a run is enough: the saves that follow go on trying.
    mutable bool HasToldStorageFull = false;
    std::shared_ptr<ISaveCloud> Cloud;
    const SaveFile GuestSettings = SaveFileSettings::CreatePrivateSettings(save_files::Guest);
    const SaveFile BackupSettings = SaveFileSettings::CreatePrivateSettings(save_files::Backup);
    // No file is written under this name: it encodes and decodes the values that the cloud holds.
    const SaveFile UgsSettings = SaveFileSettings::CreatePublicSettings(save_files::CloudValues);

    // Asks the bindings for the writes that are waiting for their frame.
    Signal<> OnFlush;
    Subscription ApplicationWatch;
    // While the whole save is on its way to the backend; a second upload meanwhile ends at once.
    bool IsUploading = false;
    Task<> Upload;
    // Saves that nobody awaits.
    Scope Background;
};

// Keeps saves and the account deletion out of each other's way, and lets go however its task ends, unless it is kept
// for a quit.
class SavingLock {
public:
    explicit SavingLock(SaveState& state) : _state(state) { _state.IsSaving = true; }
    SavingLock(const SavingLock&) = delete;
    ~SavingLock() {
        if (!_isKept) _state.IsSaving = false;
    }

    // The game quits next: saving stays blocked for the rest of the run.
    void KeepUntilQuit() { _isKept = true; }

    static Task<> WaitForSave(const SaveState& state);

private:
    SaveState& _state;
    bool _isKept = false;
};

// Ends the game with a notice if this failure says that another device has signed in.
bool QuitIfTakenOver(const NetError& error);

// A tracking record that cannot be built is logged, since it must not keep the save from being written.
IOption<TrackingDataDTO> TryCreateReport(const SaveBuffers& buffers);
// False when the session was taken over; any other failure is ignored.
Task<bool> SendReport(ISaveCloud& cloud, IOption<TrackingDataDTO> report);

}  // namespace lf
