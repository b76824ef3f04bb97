/*
 * Finds the slot that a pickup is counted onto, trying the item's own slots, then emptied ones,
 * then one newly made.
 */
#include "ui/hud/loot/loot_slots.h"

#include <algorithm>

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf::loot_slots {

RootRewardItemSlot* Add(SlotsByItem& taken, ElementPool<RootRewardItemSlot>& slots, int itemKey,
                        const BigWrapper& count) {
    if (!FindRow<ItemDataTable>(itemKey)) return nullptr;
    std::vector<RootRewardItemSlot*>& ofItem = taken[itemKey];
    for (RootRewardItemSlot* slot : ofItem) {
        const BigWrapper sum = slot->CurrentItemCount() + count;
        // A slot too full for the whole pickup is passed over, as a count is not split between
        // slots.
        if (sum > BigWrapper::MaxValue()) continue;
        slot->SetCount(sum);
        return slot;
    }
    const auto made = slots.Made();
    // A key of 0 or less marks an empty slot, so cleared slots are used again before the pool
    // grows.
    const auto empty = std::ranges::find_if(made, [](const auto* slot) { return slot->CurrentItemKey() <= 0; });
    if (empty == made.end() && slots.MadeCount() == slots.Capacity()) return nullptr;
    // MadeCount is the index just past the last made slot, so asking for it makes one.
    RootRewardItemSlot& slot = empty != made.end() ? **empty : slots.GetOrMake(slots.MadeCount());
    slot.SetCurrentItemKey(itemKey);
    slot.SetCount(slot.CurrentItemCount() + count);
    ofItem.push_back(&slot);
    return &slot;
}

}  // namespace lf::loot_slots
