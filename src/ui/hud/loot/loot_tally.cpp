#include "ui/hud/loot/loot_tally.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

void LootTally::Add(const ItemCounts& loot) {
    for (const auto& [key, count] : loot) {
        if (FindRow<ItemDataTable>(key)) Add(key, count);
    }
}

void LootTally::Clear() {
    for (RootRewardItemSlot* slot : _slots.Shown()) slot->ClearRewardItem();
    _slots.Clear();
}

void LootTally::Add(int itemKey, const BigWrapper& count) {
    for (RootRewardItemSlot* slot : _slots.Shown()) {
        if (slot->CurrentItemKey() != itemKey) continue;
        const BigWrapper sum = slot->CurrentItemCount() + count;
        if (sum <= BigWrapper::MaxValue()) return slot->SetCount(sum);
    }
    if (_slots.Count() == _capacity) return;
    RootRewardItemSlot& slot = _slots.Take();
    slot.SetItem(itemKey);
    slot.SetCount(count);
}

}  // namespace lf
