#pragma once

#include <functional>

#include "ui/framework/screen.h"
#include "ui/hud/advised_stats.h"
#include "ui/hud/reward_slots.h"

namespace lf {

// What the stage list says about one stage.
struct StageCardEntry {
    int StageKey = 0;
    LthEntry StageName;
    LthEntry RecommendedStatText;
    LthEntry GoldRewardText;
    LthEntry ExpRewardText;
    ItemCounts RewardItems;
    bool IsRepeatStage = false;
    bool IsCleared = false;  // drawn behind a curtain
    bool IsWarning = false;  // the hero falls short of what the stage advises
    bool IsCurrent = false;
    bool CanEnter = false;
    std::function<void()> OnEnterStage;
};

// Shows one entry after another as the list scrolls.
class StageCard : public Widget {
public:
    static constexpr int RewardSlotCount = 13;

    void Apply(const StageCardEntry& entry);
    void SetWarningColor(bool isWarning) { _advisedStats.SetWarningColor(isWarning); }

private:
    void Awake() override;

    LocalizationTextHelper& _stageName = FindText("Text_Title");
    LocalizationTextHelper& _recommendedStatText = FindText("Text_OfferStat");
    AdvisedStatsLabel _advisedStats{_recommendedStatText};
    LocalizationTextHelper& _gold = FindText("Gold/Text");
    LocalizationTextHelper& _exp = FindText("Exp/Text");
    ScrollArea& _rewardList = Find<ScrollArea>("ScrollRect_Reward");
    RewardSlots _rewards{Find<DrawingItemSlot>("Slot"), RewardSlotCount};
    SceneObject& _repeatInfo = Find("RepeatInfo");
    SceneObject& _clearCurtain = Find("Clear");
    SceneObject& _currentMark = Find("Current");
    Button& _enterButton = Find<Button>("Button_StageSelect");
    int _stageKey = 0;
    std::function<void()> _onEnterStage;
};

}  // namespace lf
