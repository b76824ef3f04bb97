/*
 * Fills the bingo widgets from table rows and sets their marks from the state of the board. The
 * prize and threshold are set up once by row key, while ShowSlot only switches marks and can be
 * repeated freely.
 */
#include "ui/content/events/bingo_slots.h"

#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"

namespace lf {
namespace {

// Only a prize that the item table knows can be drawn.
template <class Row>
void ShowPrize(ShopRewardItemSlot& prize, const Row* row) {
    if (row && FindRow<ItemDataTable>(row->RewardGoodsItemID01)) {
        prize.Configure(row->RewardGoodsItemID01, row->RewardGoodsItemCount01);
    }
}

}  // namespace

void BingoCellWidget::SetDataField(int bingoID) { ShowPrize(_prize, FindRow<EventBingoDataTable>(bingoID)); }

void BingoCellWidget::ShowSlot(const BingoBoardSlot& slot) {
    _collectedChecker.SetActive(slot.IsCollected());
    _line.SetActive(slot.IsCleared());
}

void BingoRewardWidget::InitRewardSlot(int rewardIndex) {
    const auto* row = FindRow<EventBingoRewardDataTable>(rewardIndex);
    // Comes before the row check, so the tick is cleared even for an unknown row. Such a row keeps
    // the old threshold and is not shown.
    _collectedChecker.SetActive(false);
    if (!row) return;
    _rewardNum = row->BingoClearCount;
    ShowPrize(_prize, row);
    FindText("Goal/Text").SetFormat(_rewardNum);
    Show();
}

}  // namespace lf
