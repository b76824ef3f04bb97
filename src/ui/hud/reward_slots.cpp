#include "ui/hud/reward_slots.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

void RewardSlots::Show(const ItemCounts& rewards) {
    int shown = 0;
    for (const auto& [key, count] : rewards) {
        if (shown == _capacity) break;
        if (count == 0 || !FindRow<ItemDataTable>(key)) continue;
        if (shown == _slots.Count()) _slots.Take();
        _slots[shown++].Configure(key, count);
    }
    _slots.Resize(shown);
}

}  // namespace lf
