#pragma once

#include "ui/growth/growth_tab/stat_card.h"

namespace lf {

// A stat that is raised with stat points.
class GrowthLevelUpCard : public StatCard {
public:
    Button& ResetButton = Find<Button>("Button_Reset");
};

class GrowthLevelUpTabView : public BaseView {
public:
    UiParticles& LevelUpEffect = Find<UiParticles>("LevelUpEffect");
    LocalizationTextHelper& LevelText = FindText("Text_Level");
    Button& LevelUpButton = Find<Button>("Button_PlayerLevelUp");
    Slider& ExpRatioSlider = Find<Slider>("Exp");
    LocalizationTextHelper& ExpRatioText = FindText("Exp/Text");
    LocalizationTextHelper& StatPointText = FindText("StatPoints/Value");
    BetterToggleGroup& UpAmountToggleGroup = Find<BetterToggleGroup>("Amounts");
    ElementPool<GrowthLevelUpCard> Cards{Find<GrowthLevelUpCard>("Card")};
};

// The level page: turns EXP into levels, spends their points on stats, and takes points back for diamonds.
class GrowthLevelUpTabPresenter : public Presenter<GrowthLevelUpTabView> {
public:
    // The stat of a card's place, from 0 to 10; a place beyond is an out-of-range error.
    static EStats ToStats(int index);

private:
    void OnInitialize() override;
    void SetupCard(GrowthLevelUpCard& card, int index);
    // Lit while points are free for a stat that is neither locked nor at its maximum.
    void UpdateStatLevelUpRedDot(int index) const;
    Task<> UpdateStatLevelUpRedDotNextFrame(int index) const;
    void UpdateUIWithExp() const;
    void PlayerLevelUp() const;
    void TryLevelUp(GrowthLevelUpCard& card) const;
};

}  // namespace lf
