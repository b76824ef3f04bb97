#include <algorithm>
#include <string>

#include "data/save/save_state.h"
#include "engine/core/log.h"

namespace lf {
namespace {

// The changed keys of the saved buffer, in its order, as cloud texts; their flags are cleared.
ISaveCloud::Texts CreateSendingSaveData(SaveState& state) {
    ISaveCloud::Texts texts;
    for (const auto& [key, value] : state.Buffers.Saved) {
        if (state.Buffers.Changed.erase(key) > 0) texts.emplace(key, state.UgsSettings.Encode(value));
    }
    return texts;
}

// The changed keys on their way to the cloud. Unless they are confirmed they are flagged again, whether the write
// failed, threw or was cancelled.
class CloudBatch {
public:
    explicit CloudBatch(SaveState& state)
        : _buffers(state.Buffers), _ugsSettings(state.UgsSettings), _texts(CreateSendingSaveData(state)) {}
    CloudBatch(const CloudBatch&) = delete;
    ~CloudBatch() {
        for (const auto& entry : _texts) _buffers.Changed.insert(entry.first);
    }

    bool IsEmpty() const { return _texts.empty(); }
    ISaveCloud::Texts Stamped(const SaveStamp& stamp) const {
        ISaveCloud::Texts texts = _texts;
        texts[SaveStamp::Key] = _ugsSettings.Encode(SavedValue::From(stamp));
        return texts;
    }
    void Confirm() { _texts.clear(); }

private:
    SaveBuffers& _buffers;
    const SaveFile& _ugsSettings;
    ISaveCloud::Texts _texts;
};

// A copy for support staff; nothing depends on its arriving. One at a time.
Task<> UploadSaveDataJson(SaveState& state) {
    if (state.IsUploading) co_return;
    state.IsUploading = true;
    const Subscription cleared([&state] { state.IsUploading = false; });
    (void)co_await state.Cloud->OnUploadSaveDataJson(state.Buffers.ToJson());
}

bool SaveGuestFile(SaveState& state) {
    state.Buffers.OverwriteToSaveBuffer();
    return state.WriteLocal(state.Buffers.Saved);
}

Task<bool> SaveToCloud(SaveState& state) {
    const auto report = TryCreateReport(state.Buffers);
    state.Buffers.OverwriteToSaveBuffer();
    ++state.Origin.Own.Revision;
    state.CreateBackup(state.Buffers.Saved);

    CloudBatch batch(state);
    if (batch.IsEmpty()) co_return false;
    // A new task in its place would end the upload under way.
    if (!state.IsUploading) state.Upload = UploadSaveDataJson(state).Logged();

    const auto written = co_await state.Cloud->SetValues(batch.Stamped(state.Origin.Own));
    if (written.IsError()) {
        Log::Warning(fmt::format("클라우드에 세이브 실패: {}", written.E()));
        co_return !QuitIfTakenOver(written.E());
    }
    batch.Confirm();
    co_return co_await SendReport(*state.Cloud, report);
}

Task<bool> Save(SaveState& state, bool onlyIfPending) {
    co_await SavingLock::WaitForSave(state);
    if (state.Phase != SaveState::EPhase::Open) co_return false;
    // Otherwise a purchase could be saved with its price paid and its goods still waiting for their frame.
    state.OnFlush.Emit();
    if (onlyIfPending && state.Buffers.Pending.empty()) co_return false;

    const SavingLock lock(state);
    TriggerEvent(SaveManager::OnBeforeSaved{});
    const bool isSaved = state.Mode == SaveManager::EMode::Cloud ? co_await SaveToCloud(state) : SaveGuestFile(state);
    if (isSaved) TriggerEvent(SaveManager::OnSaveCompleted{});
    co_return isSaved;
}

}  // namespace

Task<bool> SaveManager::TrySave() { return Save(SaveState::Get(), true); }

Task<bool> SaveManager::TrySaveGuestToGoogle() {
    SaveState& state = SaveState::Get();
    // Until the sign-in record says otherwise, the next start still reads the guest file.
    state.WriteLocalNow();
    state.MoveToCloud();
    const bool isSaved = co_await Save(state, false);
    // A write that the cloud refused flags its keys again, with no newer value waiting. The save is kept in the backup
    // and goes up with the next one, but the account does not have it yet, and the player who asked to move it is told
    // so. Keys that the game changed while the write was on its way wait with their new values, whatever the cloud
    // answered, so they do not tell.
    const SaveBuffers& buffers = state.Buffers;
    const bool isRefused = std::ranges::any_of(
        buffers.Changed, [&buffers](const std::string& key) { return !buffers.Pending.contains(key); });
    co_return isSaved && !isRefused;
}

}  // namespace lf
