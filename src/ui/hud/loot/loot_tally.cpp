/*
 * Sums loot into pooled slots, where the slots on show are themselves the record of items and
 * counts.
 */
#include "ui/hud/loot/loot_tally.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "ui/hud/loot/root_item_popup.h"

namespace lf {

void LootTally::Add(const ItemCounts& loot) {
    for (const auto& [key, count] : loot) {
        if (FindRow<ItemDataTable>(key)) Add(key, count);
    }
}

void LootTally::Clear() {
    // The slots are emptied while Shown still lists them, before the pool takes them back.
    for (RootRewardItemSlot* slot : _slots.Shown()) slot->ClearRewardItem();
    _slots.Clear();
}

void LootTally::Add(int itemKey, const BigWrapper& count) {
    for (RootRewardItemSlot* slot : _slots.Shown()) {
        if (slot->CurrentItemKey() != itemKey) continue;
        const BigWrapper sum = slot->CurrentItemCount() + count;
        // If the sum would pass the maximum, the search goes on and the item may take a further
        // slot.
        if (sum <= BigWrapper::MaxValue()) return slot->SetCount(sum);
    }
    if (_slots.Count() == _capacity) return;
    RootRewardItemSlot& slot = _slots.Take();
    slot.SetCurrentItemKey(itemKey);
    RootItemPopupPresenter::UpdateSlot(slot, itemKey);
    slot.SetCount(count);
}

}  // namespace lf
