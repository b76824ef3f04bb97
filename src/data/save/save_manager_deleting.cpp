#include "contracts/application_utils.h"
#include "data/save/auth_save_file.h"
#include "data/save/save_state.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr int AccountDeletedText = 1100047;
constexpr int DeletionFailedText = 1100051;

enum class EDeletion { Done, Failed, TakenOver };

template <class T>
void ExpectDeleted(const IResult<T, NetError>& result) {
    result.Expect(fmt::format("클라우드 세이브 삭제 실패 {}", result.E()));
}

// The files go last, so that a refusal leaves the player with all they had.
Task<EDeletion> DeleteGuest(SaveState& state) {
    const auto deleted = co_await state.Cloud->DeleteAll();
    if (deleted.IsError()) {
        deleted.Expect(fmt::format("게스트의 클라우드 세이브 삭제 실패 {}", deleted.E()));
        co_return QuitIfTakenOver(deleted.E()) ? EDeletion::TakenOver : EDeletion::Failed;
    }
    state.GuestSettings.Delete();
    co_return EDeletion::Done;
}

Task<EDeletion> DeleteSignedInPlayer(SaveState& state) {
    const auto unranked = co_await state.Cloud->RemoveBestScore();
    if (unranked.IsError()) {
        unranked.Expect(fmt::format("최고 점수 삭제 실패: {}", unranked.E()));
        co_return QuitIfTakenOver(unranked.E()) ? EDeletion::TakenOver : EDeletion::Failed;
    }
    const auto deleted = co_await state.Cloud->DeleteAccountUgs();
    if (deleted.IsError()) {
        ExpectDeleted(deleted);
        co_return EDeletion::Failed;
    }
    state.Buffers = {};
    AuthSaveFile::Delete();
    state.GuestSettings.Delete();
    state.BackupSettings.Delete();
    state.UgsSettings.Delete();
    co_return EDeletion::Done;
}

Task<> DeleteAccount(SaveState& state) {
    co_await SavingLock::WaitForSave(state);
    SavingLock lock(state);
    const bool isSignedIn = state.Mode == SaveManager::EMode::Cloud;
    if (isSignedIn) Time::SetTimeScale(0);

    const EDeletion outcome = co_await (isSignedIn ? DeleteSignedInPlayer(state) : DeleteGuest(state));
    // Both other ways end with a quit, and no save may run before it.
    if (outcome != EDeletion::Failed) lock.KeepUntilQuit();
    if (outcome == EDeletion::Done) {
        state.Phase = SaveState::EPhase::Deleted;
        ApplicationUtils::QuitWithMessage(AccountDeletedText);
    } else if (outcome == EDeletion::Failed) {
        if (isSignedIn) Time::SetTimeScale(1);
        ApplicationUtils::ShowNotice(DeletionFailedText);
    }
}

}  // namespace

Task<IOption<NetError>> SaveManager::TryDelete(std::string key) {
    SaveState& state = SaveState::Get();
    const auto deleted = co_await state.Cloud->DeleteValue(key);
    if (deleted.IsError() && deleted.E() != NetError::Ugs::NotFound()) {
        ExpectDeleted(deleted);
        co_return deleted.E();
    }
    state.Buffers.Erase(key);
    if (state.Phase == SaveState::EPhase::Open) state.WriteLocal(state.Buffers.Newest());
    co_return std::nullopt;
}

Task<bool> SaveManager::TryDelete() {
    SaveState& state = SaveState::Get();
    if (state.Mode == EMode::Offline) {
        state.Buffers = {};
        state.GuestSettings.Delete();
    } else {
        const auto deleted = co_await state.Cloud->DeleteAll();
        if (deleted.IsError()) {
            if (!QuitIfTakenOver(deleted.E())) ExpectDeleted(deleted);
            co_return false;
        }
        // The session went with the save, so this run cannot write again; nor may a backup bring the save back.
        state.Phase = SaveState::EPhase::Deleted;
        state.Buffers.Changed.clear();
        state.Buffers.Pending.clear();
        state.BackupSettings.Delete();
    }
    TriggerEvent(OnDeleted{});
    co_return true;
}

Task<> SaveManager::TryDeleteAccount() {
    // It belongs to the run, so that the end of the asking screen cannot leave it half done and the game frozen.
    const Completion<Unit> ended;
    SaveState& state = SaveState::Get();
    state.Background.Run([&state, ended]() -> Task<> {
        const Subscription announce([&ended] { ended.Set({}); });
        co_await DeleteAccount(state);
    });
    (void)co_await ended.Wait();
}

void SaveManager::DeleteGuestSave() { SaveState::Get().GuestSettings.Delete(); }

}  // namespace lf
