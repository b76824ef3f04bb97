/*
 * Lays rewards into pooled slots from the front and passes over those that take none, so the shown
 * slots have no gaps, then hides what a longer showing left behind.
 */
#include "ui/hud/reward_slots.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

bool RewardSlots::TakesSlot(int key, const BigWrapper& count) {
    return count != 0 && FindRow<ItemDataTable>(key) != nullptr;
}

void RewardSlots::Show(const ItemCounts& rewards) {
    int shown = 0;
    for (const auto& [key, count] : rewards) {
        if (shown == _capacity) break;
        if (!TakesSlot(key, count)) continue;
        ShowSlot(shown).Configure(key, count);
        ++shown;
    }
    HideFrom(shown);
}

DrawingItemSlot& RewardSlots::ShowSlot(int index) {
    while (_slots.Count() <= index) _slots.Take();
    return _slots[index];
}

void RewardSlots::HideFrom(int count) {
    if (count < _slots.Count()) _slots.Resize(count);
}

}  // namespace lf
