/*
 * Leads the player through a chain of quests, one at a time. The state is the current key and its
 * tracker; a key past the first without a tracker means that the last known quest has been paid.
 * Restore reads both and repairs a key that has left the table, then Continue resumes, restarts or
 * extends the chain once loading is complete. TryNext pays a quest and moves on.
 */
#include "content/quests/main_quest_system.h"

#include "app/sound/sound_type.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

using StoredChecker = std::shared_ptr<CompletionChecker>;

constexpr int RewardTitle = 1100024;
constexpr char RewardSource[] = "mainQuest";

// The latest quest of the chain that is not past a key which has left the table.
int NearestQuest(int lostKey) {
    // With quests 1, 2 and 4 in the table, a lost key 3 gives 2. If no smaller key exists, the
    // chain falls back to FirstKey.
    int nearest = MainQuestSystem::FirstKey;
    for (const auto& [key, row] : Table<lf::MainQuestDataTable>().Fields) {
        if (key < lostKey) nearest = std::max(nearest, key);
    }
    return nearest;
}

}  // namespace

const MainQuestDataField& MainQuestSystem::CurrentMainQuest() const {
    return Row<lf::MainQuestDataTable>(_currentKey.Value());
}

void MainQuestSystem::StartAt(int key) {
    const MainQuestDataField& quest = Row<lf::MainQuestDataTable>(key);
    DropChecker();
    _completionChecker = std::make_shared<lf::CompletionChecker>();
    _completionChecker->Initialize(quest, 0);
    Resume();
    _currentKey.Set(key);
    // Raised last, so listeners find the new key and its tracker in place.
    _onQuestChanged.Emit();
}

void MainQuestSystem::Resume() {
    // A tracker that already observes is left alone, or it would take on a second handler.
    if (!_completionChecker || _completionChecker->IsObserve()) return;
    _completionChecker->AddOnValueChanged([this](int, int, bool) { StoreChecker(); });
    _completionChecker->StartObserve();
}

bool MainQuestSystem::TryNext() {
    if (!CanNext()) return false;

    const MainQuestDataField& quest = CurrentMainQuest();
    DropChecker();
    TriggerEvent(inventory_events::OnRequestAddItem{quest.RewardItem, quest.RewardCount, RewardSource});
    SoundTypeUtils::TryPlay(ESoundType::Reward);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(RewardTitle), quest.RewardItem, quest.RewardCount});

    if (quest.NextID != EndOfChain) {
        StartAt(quest.NextID);
    } else {
        // Stores the empty tracker beside the last key, which Restore reads as a finished chain.
        StoreChecker();
        _onQuestChanged.Emit();
    }
    return true;
}

void MainQuestSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { Continue(); });
}

void MainQuestSystem::OnDisable() {
    if (_completionChecker) _completionChecker->Dispose();
}

void MainQuestSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::GetOrSetAndObserve(_currentKey, save_keys::MainQuestCurrentKey));
    _completionChecker = SaveManager::Get<StoredChecker>(save_keys::MainQuestCompletionChecker).value_or(nullptr);
    // A new game has no tracker either, so at FirstKey a missing one means that the chain has not
    // begun.
    _wasChainComplete = !_completionChecker && _currentKey.Value() != FirstKey;

    if (!FindRow<lf::MainQuestDataTable>(_currentKey.Value())) {
        // The quest before the lost one has been paid, so the chain goes on after it.
        const int lostKey = _currentKey.Value();
        _currentKey.Set(NearestQuest(lostKey));
        _completionChecker.reset();
        // True if an earlier quest was found, and Continue then moves to its NextID. If the search
        // fell back to a key that is not smaller, that quest is started instead.
        _wasChainComplete = _currentKey.Value() < lostKey;
    }
}

void MainQuestSystem::Continue() {
    _onLoadCompleted.Dispose();
    const MainQuestDataField& quest = CurrentMainQuest();
    if (_completionChecker && _completionChecker->Type == quest.CompletionType) {
        // The goal comes from the table, like the title that names it.
        _completionChecker->Initialize(quest, _completionChecker->RealValue());
        Resume();
    } else if (!_wasChainComplete) {
        // Also reached when the stored tracker has another completion type; its progress is
        // dropped and the quest starts from 0.
        StartAt(quest.Key);
    } else if (quest.NextID != EndOfChain) {
        // The finished quest has gained a successor in the table, so the chain goes on from there.
        StartAt(quest.NextID);
    } else {
        StoreChecker();
    }
}

void MainQuestSystem::DropChecker() {
    // The member is emptied before Dispose, so code that runs during it finds no current tracker.
    if (const auto checker = std::exchange(_completionChecker, nullptr)) checker->Dispose();
}

void MainQuestSystem::StoreChecker() const {
    SaveManager::TrySet(save_keys::MainQuestCompletionChecker, _completionChecker);
}

}  // namespace lf
