#pragma once

#include <utility>
#include <vector>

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

    // Whether a reward takes a slot: unknown items and counts of 0 leave no gap.
    static bool TakesSlot(int key, const BigWrapper& count);
    // The rewards that take a slot, in their order and with their counts as they are.
    template <ItemCountRange Range>
    static auto Fitting(const Range& rewards) {
        std::vector<std::pair<int, std::remove_cvref_t<decltype(rewards.begin()->second)>>> fitting;
        for (const auto& [key, count] : rewards) {
            if (TakesSlot(key, BigWrapper(count))) fitting.emplace_back(key, count);
        }
        return fitting;
    }

    // Shows the first rewards that fit. Unknown items and counts of 0 leave no gap.
    void Show(const ItemCounts& rewards);
    void Clear() { _slots.Clear(); }
    // Reserves every slot, all hidden; each is made when a showing first takes it.
    void CreateSlots() { _slots.Reserve(_capacity); }

    int Capacity() const { return _capacity; }
    // Slot `index`, shown, and the slots before it shown as they were left.
    DrawingItemSlot& ShowSlot(int index);
    // Hides the slots from `count` on.
    void HideFrom(int count);

private:
    ElementPool<DrawingItemSlot> _slots;
    int _capacity;
};

}  // namespace lf
