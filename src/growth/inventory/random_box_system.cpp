#include "growth/inventory/random_box_system.h"

#include "contracts/inventory_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/core/date_time.h"

namespace lf {

ItemCounts RandomBoxSystem::OpenRandomBox(int randomBoxKey, int count) {
    const auto* box = FindRow<RandomBoxDataTable>(randomBoxKey);
    const auto& lists = Table<RandomboxlistDataTable>().KeysByDrawingID;
    if (!box || !lists.contains(box->RandomBoxListID)) return {};

    _rowPicker.RemoveAll();
    for (int key : lists.at(box->RandomBoxListID)) _rowPicker.Add(key, Row<RandomboxlistDataTable>(key).Percent);

    ItemCounts reward;
    for (int opened = 0; opened < count; ++opened) {
        const auto& content = Row<RandomboxlistDataTable>(_rowPicker.GetRandomPick());
        AddCount(reward, content.ItemID, content.ItemCount);
    }
    TriggerEvent(inventory_events::OnRequestAddItem{reward, "randomBoxReward"});
    ReSeed();
    return reward;
}

void RandomBoxSystem::ReSeed() { _rowPicker.ReSeed(static_cast<std::uint16_t>(DateTime::Now().Ticks)); }

}  // namespace lf
