/*
 * Tracks the beginner quests and pays for each one once. CompletionCheckers holds a tracker for an
 * open quest and an empty entry for a claimed one, so the claim count and the group bonuses read
 * the same map. Both saved maps are filled on OnLoaded, and the trackers start on OnLoadCompleted.
 * A claim is recorded before its rewards are requested, and the request to show them comes last.
 */
#include "content/guide_quests/guide_quest_system.h"

#include <algorithm>

#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "foundation/enumerable_utils.h"
#include "growth/profile/player_info_system.h"

namespace lf {
namespace {

void Grant(const ItemCountRange auto& rewards) {
    TriggerEvent(inventory_events::OnRequestAddItem{rewards, "guideQuestReward"});
}

void Show(const ItemCountRange auto& rewards) {
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), rewards});
}

}  // namespace

bool GuideQuestSystem::CanAccessOrder(int order) const {
    return PlayerInfoSystem::Instance().DailyLoginCount().Value() >= order;
}

// An empty tracker means claimed, so a quest whose goal is met but whose reward is still waiting
// does not count.
int GuideQuestSystem::GetClearCount(int group) const {
    const auto isClaimed = [this](const GuideQuestField* quest) { return !GetChecker(quest->Key); };
    return static_cast<int>(std::ranges::count_if(Table<GuideQuestTable>().GetFields(group), isClaimed));
}

bool GuideQuestSystem::CanGetBonusRewards(int key) const {
    const GuideQuestRewardField& bonus = Row<GuideQuestRewardTable>(key);
    // The count may run past the step: with a CompletionValue of 5, a sixth claim still leaves the
    // bonus open until its flag is set.
    return !WasBonusRewardReceived(key) && GetClearCount(bonus.Group) >= bonus.CompletionValue;
}

bool GuideQuestSystem::TryClearMission(int key) {
    if (!TryDone(key)) return false;
    MarkClaimed(key);
    const RewardMap& rewards = Row<GuideQuestTable>(key).RewardItems;
    Grant(rewards);
    TriggerEvent(OnMissionCleared{key});
    Show(rewards);
    return true;
}

bool GuideQuestSystem::TryClearMissions(int group, int groupOrder) {
    ItemCounts total;
    for (const GuideQuestField* quest : Table<GuideQuestTable>().GetFields(group, groupOrder)) {
        if (!TryDone(quest->Key)) continue;
        MarkClaimed(quest->Key);
        // Rewards are gathered over the whole day of the group, so several claims make one grant
        // and one request to show.
        EnumerableUtils::PlusOrAdd(total, quest->RewardItems);
        TriggerEvent(OnMissionCleared{quest->Key});
    }
    if (total.empty()) return false;
    Grant(total);
    Show(total);
    return true;
}

bool GuideQuestSystem::TryGetBonusRewards(int key) {
    if (!CanGetBonusRewards(key)) return false;
    // Set before the grant, so a listener that asks CanGetBonusRewards during the events below
    // already gets false.
    _bonusGettingFlag.Set(key, true);
    const RewardMap& rewards = Row<GuideQuestRewardTable>(key).RewardItems;
    Grant(rewards);
    TriggerEvent(OnBonusCleared{key});
    Show(rewards);
    return true;
}

void GuideQuestSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { StartObserving(); });
}

void GuideQuestSystem::OnCheckerCreated(CompletionChecker& checker, int key) {
    checker.AddOnValueChanged([this, key](int value, int goal, bool) {
        TriggerEvent(OnMissionProgressed{key, value, goal});
        // Progress changes inside the tracker and not in the map, so the save of the map has to be
        // flagged here.
        SaveUtils::CallSaveFlag(CompletionCheckers);
    });
}

void GuideQuestSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::OverwriteAndObserveRef(CompletionCheckers, save_keys::GuideQuest));
    Life().Add(SaveUtils::OverwriteAndObserve(_bonusGettingFlag, save_keys::GuideQuestBonusGettingFlag));

    // A stored tracker takes on its handler again; a claimed quest's empty entry stays empty.
    EnumerableUtils::ExceptWithout(
        CompletionCheckers, Table<GuideQuestTable>().Fields,
        [this](int key, const auto& checker, const GuideQuestField&) {
            if (checker) OnCheckerCreated(*checker, key);
        },
        [this](int key, const GuideQuestField& quest) { CreateChecker(key, quest); });
    EnumerableUtils::ExceptWithout(_bonusGettingFlag, Table<GuideQuestRewardTable>().Fields);
}

// Starting is kept apart from Restore, so no tracker is started here while the maps are still
// being filled.
void GuideQuestSystem::StartObserving() {
    _onLoadCompleted.Dispose();
    for (const auto& [key, quest] : Table<GuideQuestTable>().Fields) StartChecker(key, quest);
}

}  // namespace lf
