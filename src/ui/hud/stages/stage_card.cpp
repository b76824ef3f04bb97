/*
 * Binds one entry to the card, with the enter button calling whatever callback the latest entry
 * brought.
 */
#include "ui/hud/stages/stage_card.h"

#include "contracts/stage_types.h"
#include "ui/hud/hud_texts.h"

namespace lf {

void StageCard::Awake() {
    Life().Observe(_enterButton.Clicked, [this] {
        // A copy, as entering may refill this very card.
        if (const auto enter = _onEnterStage) enter();
    });
}

void StageCard::Apply(const StageCardEntry& entry) {
    // The same stage again skips the texts and rewards and keeps the reward list's scroll; the
    // state below can change between fills, so it is set regardless.
    if (std::exchange(_stageKey, entry.StageKey) != entry.StageKey) {
        _stageName.Apply(entry.StageName);
        _recommendedStatText.Apply(entry.RecommendedStatText);
        _gold.Apply(entry.GoldRewardText);
        _exp.Apply(entry.ExpRewardText);
        _rewards.Show(entry.RewardItems);
        _rewardList.SetOffset(Vec2(0));
        _repeatInfo.SetActive(entry.IsRepeatStage);
    }
    SetWarningColor(entry.IsWarning);
    _clearCurtain.SetActive(entry.IsCleared);
    _currentMark.SetActive(entry.IsCurrent);
    _enterButton.SetInteractable(entry.CanEnter);
    _onEnterStage = entry.OnEnterStage;
}

}  // namespace lf
