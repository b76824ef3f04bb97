#pragma once

#include "ui/growth/growth_tab/stat_card.h"

namespace lf {

// A stat that is trained for gold.
class GrowthStatCard : public StatCard {
public:
    LocalizationTextHelper& PriceText = FindText("Button_LeveUp/Price/Text_Price");
};

class GrowthStatTabView : public BaseView {
public:
    BetterToggleGroup& UpAmountToggleGroup = Find<BetterToggleGroup>("Amounts");
    ElementPool<GrowthStatCard> Cards{Find<GrowthStatCard>("Card")};
};

// The training page: a card for each row of the growth table, on which gold buys one, ten or a hundred levels. The
// first three tutorials point at its first three cards.
class GrowthStatTabPresenter : public Presenter<GrowthStatTabView> {
public:
    static EPlayerStatLevelType GetLevelType(const Toggle& toggle) { return lf::GetLevelType(toggle); }

    // The guides' first steps: each points at the training button of its card (attack, health, defence) until it is
    // pressed, and ends when the quest's goal is reached.
    Task<> TutorialSystem_01_01();
    Task<> TutorialSystem_02_01();
    Task<> TutorialSystem_03_01();

private:
    void OnInitialize() override;
    // The index is the card's place in the list, at most 10.
    void SetupStatGrowthCard(GrowthStatCard& card, int index);
    void UpdateCostByToggle();
    void UpdateAllCardWithLevel();
    void UpdateUIWithLevel(GrowthStatCard& card) const;
    void UpdatePriceText(GrowthStatCard& card) const;
    void SetupUIWithLock(GrowthStatCard& card) const;
    void UpdateUIWithLock(GrowthStatCard& card) const;
    void UpdateAllCardWithLock();
    void TryLevelUp(GrowthStatCard& card) const;
    Task<> TrainingStepOf(int index);

    EPlayerStatLevelType _levelType = EPlayerStatLevelType::X1;
};

}  // namespace lf
