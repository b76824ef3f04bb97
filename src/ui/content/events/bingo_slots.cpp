#include "ui/content/events/bingo_slots.h"

namespace lf {

void BingoBoardSlot::SetDataField(const EventBingoDataField& row) {
    _prize.Configure(row.RewardGoodsItemID01, row.RewardGoodsItemCount01);
}

void BingoBoardSlot::SetProgress(bool isCollected, bool isCleared) {
    _collectedChecker.SetActive(isCollected);
    _line.SetActive(isCleared);
}

void BingoRewardSlot::InitRewardSlot(const EventBingoRewardDataField& row) {
    _rewardNum = row.BingoClearCount;
    _prize.Configure(row.RewardGoodsItemID01, row.RewardGoodsItemCount01);
    FindText("Goal/Text").SetFormat(_rewardNum);
    Show();
}

}  // namespace lf
