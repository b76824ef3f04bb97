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
private:
    void OnInitialize() override;
    void SetupCard(GrowthStatCard& card, int index);
    void UpdateCostByToggle();
    void UpdateCards();
    void UpdatePriceText(GrowthStatCard& card) const;
    void TryLevelUp(GrowthStatCard& card) const;

    EPlayerStatLevelType _levelType = EPlayerStatLevelType::X1;
};

}  // namespace lf
