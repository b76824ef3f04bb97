#include "ui/hud/loot/root_reward_item_slot.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

void RootRewardItemSlot::SetItem(int itemKey) {
    const auto& row = Row<ItemDataTable>(itemKey);
    _currentItemKey = itemKey;
    _itemIcon.SetPicture(row.Icon);
    _grade.SetTint(GradeUtils::GetColor(row.Grade));
    _quality.SetFormat(row.Quality);
    _quality.Object().SetActive(row.Quality > 0);
}

void RootRewardItemSlot::SetCount(const BigWrapper& count) {
    _currentItemCount = count;
    _value.SetText(count.ToUnitString());
    Show();
}

void RootRewardItemSlot::ClearRewardItem() {
    _currentItemKey = 0;
    _currentItemCount = 0;
    Hide();
}

}  // namespace lf
