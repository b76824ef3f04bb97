#pragma once

#include "data/tables/event_tables.h"
#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// A cell of the bingo board: its prize, a stamp once it is marked, and a glow while it lies in a complete line.
class BingoBoardSlot : public Widget {
public:
    void SetDataField(const EventBingoDataField& row);
    void SetProgress(bool isCollected, bool isCleared);
    void PlayEffect() { _effect.Play(); }

private:
    ShopRewardItemSlot& _prize = Find<ShopRewardItemSlot>("Prize");
    SceneObject& _collectedChecker = Find("Stamp");
    SceneObject& _line = Find("Line");
    UiParticles& _effect = Find<UiParticles>("Effect");
};

// The reward for a number of lines or of full boards.
class BingoRewardSlot : public Widget {
public:
    void InitRewardSlot(const EventBingoRewardDataField& row);
    // Ticks it off if that many lines or boards have earned it.
    void SetCount(int count) { _collectedChecker.SetActive(count >= _rewardNum); }

private:
    ShopRewardItemSlot& _prize = Find<ShopRewardItemSlot>("Prize");
    SceneObject& _collectedChecker = Find("CollectedFrame");
    int _rewardNum = 0;
};

}  // namespace lf
