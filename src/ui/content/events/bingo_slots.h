#pragma once

#include "content/events/bingo_board.h"
#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// Shows a cell of the bingo board: its prize, a stamp once it is marked, and a glow while it lies in a complete line.
class BingoCellWidget : public Widget {
public:
    // Shows the prize of that row of the cell table. A row or an item that the tables lack leaves it as it was.
    void SetDataField(int bingoID);
    void ShowSlot(const BingoBoardSlot& slot);
    void PlayEffect() { _effect.Play(); }

private:
    ShopRewardItemSlot& _prize = Find<ShopRewardItemSlot>("Prize");
    SceneObject& _collectedChecker = Find("Stamp");
    SceneObject& _line = Find("Line");
    UiParticles& _effect = Find<UiParticles>("Effect");
};

// Shows the reward for a number of lines or of full boards, ticked off once it has been paid.
class BingoRewardWidget : public Widget {
public:
    // Shows that row of the reward table. An item that the tables lack leaves the prize as it was.
    void InitRewardSlot(int rewardIndex);
    void ShowSlot(const BingoRewardSlot& slot) { _collectedChecker.SetActive(slot.IsRewarded()); }
    // The row's threshold; 0 before InitRewardSlot.
    int RewardNum() const { return _rewardNum; }

private:
    ShopRewardItemSlot& _prize = Find<ShopRewardItemSlot>("Prize");
    SceneObject& _collectedChecker = Find("CollectedFrame");
    int _rewardNum = 0;
};

}  // namespace lf
