#pragma once

#include "contracts/item_counts.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

// A row or grid of rewards, with room for so many.
class RewardSlots {
public:
    // The count of an item that may or may not drop; it is shown without a number.
    static constexpr int PossibleDrop = -1;

    RewardSlots(DrawingItemSlot& original, int capacity) : _slots(original), _capacity(capacity) {}

    // Shows the first rewards that fit. Unknown items and counts of 0 leave no gap.
    void Show(const ItemCounts& rewards);
    void Clear() { _slots.Clear(); }
    // Reserves every slot, all hidden; each is made when a showing first takes it.
    void CreateSlots() { _slots.Reserve(_capacity); }

private:
    ElementPool<DrawingItemSlot> _slots;
    int _capacity;
};

}  // namespace lf
