#pragma once

#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One stage milestone, with a label or the button that claims it.
class RankingStageRewardCard : public Widget {
public:
    Button& ButtonReceive = Find<Button>("Button_Receive");

    void SetMilestone(int key);
    void ShowState(bool isClaimed, bool isReached);

private:
    ShopRewardItemSlot& _reward = Find<ShopRewardItemSlot>("Reward");
    LocalizationTextHelper& _textRewardCount = FindText("Reward/Text_Count");
    LocalizationTextHelper& _titleText = FindText("Text_Title");
    SceneObject& _textProgress = Find("Text_Progress");
    SceneObject& _textComplete = Find("Text_Complete");
};

class RankingPopupView : public BasePopupView {
    // The card laid out in the layout, which the pool below starts from.
    RankingStageRewardCard& _originalCards = Find<RankingStageRewardCard>("Milestone");

public:
    ScrollArea& List = Find<ScrollArea>("List");
    ElementPool<RankingStageRewardCard> Cards{_originalCards,
                                              ElementPool<RankingStageRewardCard>::EOriginal::FirstPlace};
    Button& ReceiveAllButton = Find<Button>("Button_ReceiveAll");

    // So many cards, shown: the laid-out card first, then copies of it.
    void CreateCards(int count) { Cards.Resize(count); }
};

// The list of stage milestones. Card i stands for the key i + 1.
class RankingPopupPresenter : public Presenter<RankingPopupView> {
private:
    void OnInitialize() override;
    void ReceiveAll();
    void Refresh();
    void ScrollToNextMilestone();
};

}  // namespace lf
