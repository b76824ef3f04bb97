/*
 * Pays a one-time reward for each stage milestone and saves only which keys have been claimed. On
 * load, a claimed key gets an empty tracker entry and any other key a new tracker, which starts at
 * once.
 */
#include "content/milestones/ranking_stage_reward_system.h"

#include <algorithm>

#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"

namespace lf {
namespace {

constexpr char RewardSource[] = "rankingStageReward";

}  // namespace

bool RankingStageRewardSystem::CanReceiveAny() const {
    return std::any_of(CompletionCheckers.begin(), CompletionCheckers.end(),
                       [this](const auto& entry) { return CanReceive(entry.first); });
}

bool RankingStageRewardSystem::TryClearMission(int key) {
    if (!TryDone(key)) return false;
    MarkClaimed(key);
    // MarkClaimed covers the running session and this set covers the next one: without the key
    // here, Restore would build a new tracker and the milestone could be paid again.
    _clearedKeyForSave.Set(key, Unit{});

    const RankingStageRewardDataField& row = Row<RankingStageRewardDataTable>(key);
    const ItemCounts reward{{row.RewardGoodsItemID01, row.RewardGoodsItemCount01}};
    TriggerEvent(OnStageCleared{key});
    TriggerEvent(inventory_events::OnRequestAddItem{reward, RewardSource});
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), reward});
    return true;
}

void RankingStageRewardSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
}

void RankingStageRewardSystem::OnCheckerCreated(CompletionChecker& checker, int key) {
    // The handler is added before the tracker starts, so that progress reported by the start is
    // passed on too. It flags no save, because progress is not stored.
    checker.AddOnValueChanged(
        [key](int value, int goal, bool) { TriggerEvent(OnStageProgressChanged{key, value, goal}); });
    checker.StartObserve();
}

void RankingStageRewardSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::OverwriteAndObserve(_clearedKeyForSave, save_keys::RankingStageRewardClearedKeys));
    for (const auto& [key, row] : Table<RankingStageRewardDataTable>().Fields) {
        if (_clearedKeyForSave.Contains(key)) {
            // The empty entry is what IsEndMission reads as finished.
            CompletionCheckers.Set(key, nullptr);
        } else {
            CreateChecker(key, row);
        }
    }
}

}  // namespace lf
