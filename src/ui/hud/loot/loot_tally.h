#pragma once

#include "contracts/item_counts.h"
#include "ui/hud/loot/root_reward_item_slot.h"

namespace lf {

// Sums loot by item into a limited number of slots, taken in the order in which the items first came.
class LootTally {
public:
    LootTally(RootRewardItemSlot& original, int capacity) : _slots(original), _capacity(capacity) {}

    // Unknown items are left out, and so is a new item once every slot is taken.
    void Add(const ItemCounts& loot);
    void Clear();
    bool IsEmpty() const { return _slots.Count() == 0; }

private:
    void Add(int itemKey, const BigWrapper& count);

    ElementPool<RootRewardItemSlot> _slots;
    int _capacity;
};

}  // namespace lf
