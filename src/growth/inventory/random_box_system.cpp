/*
 * Opens boxes with one weighted picker that is refilled for each call from the list of the box.
 * The draws are merged into one reward, which is granted by event, and the picker is then reseeded
 * and emptied.
 */
#include "growth/inventory/random_box_system.h"

#include "contracts/inventory_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/core/date_time.h"
#include "foundation/enumerable_utils.h"

namespace lf {

ItemCounts RandomBoxSystem::OpenRandomBox(int randomBoxKey, int count) {
    const auto* box = FindRow<RandomBoxDataTable>(randomBoxKey);
    const auto& lists = Table<RandomboxlistDataTable>().KeysByDrawingID;
    // Leaves before the picker is touched, so an unknown box raises no event and keeps the seed.
    if (!box || !lists.contains(box->RandomBoxListID)) return {};

    _randomBoxPicker.RemoveAll();
    for (int key : lists.at(box->RandomBoxListID)) {
        const auto& row = Row<RandomboxlistDataTable>(key);
        _randomBoxPicker.Add({static_cast<int>(row.ItemID), row.ItemCount}, row.Percent);
    }

    ItemCounts reward;
    for (int opened = 0; opened < count; ++opened) {
        const RandomBoxReward content = _randomBoxPicker.GetRandomPick();
        // Draws of the same item share one entry: 5, 5 and 10 of it become 20.
        EnumerableUtils::PlusOrAdd(reward, content.itemKey, BigWrapper(content.itemCount));
    }
    TriggerEvent(inventory_events::OnRequestAddItem{reward, "randomBoxReward"});
    ReSeed();
    _randomBoxPicker.RemoveAll();
    return reward;
}

void RandomBoxSystem::ReSeed() {
    seed = static_cast<std::uint16_t>(DateTime::Now().Ticks);
    _randomBoxPicker.ReSeed(seed);
}

}  // namespace lf
