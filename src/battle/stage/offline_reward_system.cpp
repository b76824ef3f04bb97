/*
 * Turns the gap between two stamps of _lastOnlineTime into gold, experience and loot for the saved
 * stage. The stamp starts as the current time, is bound to the save once that has loaded, and is
 * first compared when the presenters are initialized; from then on a repeating check renews it.
 * SendReward stores the reward and its length before it raises the flag, so whoever reacts to the
 * flag can read both.
 */
#include "battle/stage/offline_reward_system.h"

#include "battle/stage/stage_loot.h"
#include "battle/stage/stage_system.h"
#include "contracts/inventory_events.h"
#include "contracts/item_keys.h"
#include "contracts/presenter_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"

namespace lf {
namespace {

constexpr int ClearTimesPerClear = 2;
constexpr double WatchInterval = 1;
constexpr TimeSpan LongestUnpaidPause = std::chrono::minutes(1);
constexpr char RewardSource[] = "offlineReward";

}  // namespace

void OfflineRewardSystem::Awake() {
    _lastOnlineTime.Set(DateTime::Now());
    _firstLoad = EventBus::Listen<SaveManager::OnLoaded>([this] {
        _firstLoad = {};
        Life().Add(SaveUtils::GetOrSetAndObserve(_lastOnlineTime, save_keys::LastOnlineTime));
    });
    _firstScreens = EventBus::Listen<presenter_events::OnPresenterInitialized>([this] {
        _firstScreens = {};
        CatchUp(TimeSpan::zero());
        // On the game clock, so that a pause shows as one long gap.
        Life().Run(Every(WatchInterval, [this] { CatchUp(LongestUnpaidPause); }));
    });
}

void OfflineRewardSystem::CatchUp(TimeSpan ignoredGap) {
    const DateTime now = DateTime::Now();
    const TimeSpan gap = now - _lastOnlineTime.Value();
    // Renewed even when nothing is paid, so no stretch of time is counted twice. A gap found
    // without a StageSystem is dropped, not paid later.
    _lastOnlineTime.Set(now);
    if (gap > ignoredGap && StageSystem::HasInstance()) SendReward(gap);
}

void OfflineRewardSystem::SendReward(TimeSpan span) {
    span = std::min(span, MaxOfflineTime);
    const int key = SaveManager::Get<int>(save_keys::CurrentStage).value_or(MakeStageKey(1, 1));
    const auto* stage = FindRow<StageDataTable>(key);
    const auto* row = FindRow<StageRewardDataTable>(key);
    if (!stage || !row || stage->ClearTime <= 0) return;

    // With a ClearTime of 30 one clear is paid per 60 seconds, so the cap of 20 hours, 72,000
    // seconds, pays 1,200. The check above keeps a ClearTime of zero from becoming the divisor.
    const auto clears = span / std::chrono::seconds(ClearTimesPerClear * stage->ClearTime);
    if (clears <= 0) return;

    _lastReward = {{item_keys::Gold, BigWrapper(row->StageRewardGold) * clears},
                   {item_keys::Exp, BigWrapper(row->StageRewardEXP) * clears}};
    AddStageLoot(_lastReward, *row, static_cast<int>(clears));
    _lastOfflineTime = span;
    _isShowOfflineReward.Set(true);
    TriggerEvent(inventory_events::OnRequestAddItem{_lastReward, RewardSource});
}

}  // namespace lf
