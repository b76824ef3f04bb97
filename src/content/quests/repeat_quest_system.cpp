/*
 * Keeps one repeat quest running from the load onward. OnLoaded ties the key and the progress to
 * the save, then OnLoadCompleted resumes the saved quest or looks for one that fits, and each
 * level update looks again while the tracker is idle. All of these and TryNext go through
 * StartQuest, whose observer carries the tracker's count back into the saved progress.
 */
#include "content/quests/repeat_quest_system.h"

#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "growth/stats/stat_system.h"

namespace lf {
namespace {

constexpr char RewardSource[] = "questReward";

}  // namespace

const RepeatQuestField& RepeatQuestSystem::CurrentQuest() const { return Row<RepeatQuestTable>(_currentKey.Value()); }

bool RepeatQuestSystem::CanProgress(int key) {
    const RepeatQuestField* quest = FindRow<RepeatQuestTable>(key);
    const BigWrapper& level = StatSystem::Instance().Level().Value();
    return quest && level >= quest->MinLevel && level <= quest->MaxLevel;
}

IOption<int> RepeatQuestSystem::FindProgressableQuest() {
    for (const auto& [key, quest] : Table<RepeatQuestTable>().Fields) {
        if (CanProgress(key)) return key;
    }
    return std::nullopt;
}

bool RepeatQuestSystem::TryNext() {
    if (!CanNext()) return false;

    // Refers to the finished quest's table row, so it must be taken before StartQuest moves the
    // current key; the payment below is then still for the right quest.
    const RewardMap& rewards = CurrentQuest().Rewards;
    _completionChecker.Dispose();
    // StartQuest hands this value to the tracker as its starting count, so without the reset the
    // next quest would begin with the old count.
    _currentProgress.Set(0);
    if (const auto next = FindNext()) StartQuest(*next);

    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), rewards});
    TriggerEvent(inventory_events::OnRequestAddItem{rewards, RewardSource});
    return true;
}

void RepeatQuestSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { Continue(); });
}

void RepeatQuestSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::GetOrSetAndObserve(_currentKey, save_keys::RepeatQuestCurrentKey));
    Life().Add(SaveUtils::GetOrSetAndObserve(_currentProgress, save_keys::RepeatQuestCurrentProgress));
}

void RepeatQuestSystem::Continue() {
    _onLoadCompleted.Dispose();
    if (CanProgress(_currentKey.Value())) StartQuest(_currentKey.Value());
    StartWhenIdle();
    Life().Listen<StatSystem::OnLevelUpdated>([this] { StartWhenIdle(); });
}

void RepeatQuestSystem::StartWhenIdle() {
    if (_completionChecker.IsObserve()) return;
    if (const auto key = FindProgressableQuest()) StartQuest(*key);
}

void RepeatQuestSystem::StartQuest(int key) {
    _currentKey.Set(key);
    _completionChecker.AddOnValueChanged([this](int value, int, bool) { _currentProgress.Set(value); });
    _completionChecker.Initialize(CurrentQuest(), _currentProgress.Value());
    _completionChecker.StartObserve();
    _onQuestChanged.Emit();
}

IOption<int> RepeatQuestSystem::FindNext() const {
    const auto& quests = Table<RepeatQuestTable>().Fields;
    int key = _currentKey.Value();
    // With rows 1 to 5 and key 4 this tries 5, 1, 2, 3 and last 4 itself, so a quest that alone
    // fits the level follows itself.
    for (std::size_t tried = 0; tried < quests.size(); ++tried) {
        key = quests.contains(key + 1) ? key + 1 : FirstKey;
        if (CanProgress(key)) return key;
    }
    return std::nullopt;
}

}  // namespace lf
