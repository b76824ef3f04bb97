/*
 * Holds the best stage key and derives from it, by comparing keys, which stages count as cleared
 * and which may be challenged or repeated. Loading the save binds the key and attaches its
 * observers. A stage that ends in a clear raises the key if it is higher, then pays gold,
 * experience and loot, which go to the inventory, the HUD and the clear popup in that order.
 */
#include "battle/stage/stage_reward_system.h"

#include "battle/battle_reports.h"
#include "battle/stage/stage_loot.h"
#include "battle/stage/stage_system.h"
#include "contracts/hud_events.h"
#include "contracts/inventory_events.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "growth/stats/stat_system.h"

namespace lf {
namespace {

constexpr int RepeatableChaptersBack = 5;
constexpr char RewardSource[] = "stageReward";

}  // namespace

int StageRewardSystem::CalculateToNextStage(int key) {
    return StageNoOf(key) == StagesPerChapter ? MakeStageKey(ChapterOf(key) + 1, 1) : key + 1;
}

int StageRewardSystem::CalculateToPreviousStage(int key) {
    // Going back from 201 gives 150. There is no stop at the first stage, so a caller that walks
    // back has to check for a row, as FindRepeatStage does.
    return StageNoOf(key) == 1 ? MakeStageKey(ChapterOf(key) - 1, StagesPerChapter) : key - 1;
}

bool StageRewardSystem::IsRepeatStage(int key) {
    const auto* row = FindRow<StageRewardDataTable>(key);
    return row && row->IsRepeatable();
}

int StageRewardSystem::ChallengeStage() const {
    // Zero is no stage key, and stepping on from it would give 1 instead of the first stage of
    // chapter 1.
    return _bestStage.Value() == 0 ? MakeStageKey(1, 1) : CalculateToNextStage(_bestStage.Value());
}

bool StageRewardSystem::CanRepeatStage(int key) const {
    // With the best stage in chapter 8, repeatable stages from chapter 3 upwards qualify.
    return WasClearedStage(key) && IsRepeatStage(key) &&
           ChapterOf(key) >= ChapterOf(_bestStage.Value()) - RepeatableChaptersBack;
}

bool StageRewardSystem::CanEnterStage(int key) const {
    // The challenge key is only computed, so past the end of the table the row lookup is what
    // refuses it.
    return FindRow<StageRewardDataTable>(key) && (CanChallengeStage(key) || CanRepeatStage(key));
}

void StageRewardSystem::OnEnable() {
    WhileEnabled().Listen<SaveManager::OnLoaded>([this] { BindSave(); });
    WhileEnabled().Listen<stage_events::OnStageEnded>([this](const stage_events::OnStageEnded& end) {
        if (end.StageEndType == EStageEndType::Clear) PayForClear(end.StageKey);
    });
}

void StageRewardSystem::BindSave() {
    Life().Add(SaveUtils::GetOrSetAndObserve(_bestStage, save_keys::BestStage));
    // Decided as the save is bound: a guest who links an account during the scene is submitted from the next scene.
    const bool submits = battle_reports::SubmitsBestStage();
    Life().Observe(_bestStage, [this, submits](int best) {
        if (submits) Life().Run(battle_reports::SubmitBestStage(best));
        TriggerEvent(OnBestStageChanged{best});
    });
    Life().Observe(_bestStage.Changed(), battle_reports::BestStageChanged);
}

void StageRewardSystem::PayForClear(int key) {
    // Set only for a key above the best, so clearing an old stage again never lowers it.
    if (!WasClearedStage(key)) _bestStage.Set(key);

    const auto& row = Row<StageRewardDataTable>(key);
    const auto& stats = StatSystem::Instance();
    // The bonus is a fraction on top of the base: an AddGold of 0.5 turns 100 gold into 150. The
    // loot added below takes no bonus.
    ItemCounts reward{{item_keys::Gold, (stats.AddGold() + 1) * row.StageRewardGold},
                      {item_keys::Exp, (stats.AddExp() + 1) * row.StageRewardEXP}};
    AddStageLoot(reward, row, 1);

    TriggerEvent(inventory_events::OnRequestAddItem{reward, RewardSource});
    TriggerEvent(hud_events::OnAddedRootItem{reward});
    TriggerEvent(
        hud_events::OnRequestShowStageFirstClearPopup{StageSystem::Instance().StageClearPopupDuration(), reward});
}

}  // namespace lf
