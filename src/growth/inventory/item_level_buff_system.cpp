/*
 * Turns the summed levels of each tracked kind of item into a bonus level and the multiplier in
 * that level's row. An item update or a completed load leads to UpdateValues, which looks the
 * level up and stores it with the total in the kind's collection. GetMultiplyStat reads that
 * stored level and does not sum the items again. Awake has to create the collections first, as the
 * later steps reach them through at().
 */
#include "growth/inventory/item_level_buff_system.h"

#include <algorithm>

#include "contracts/save_events.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

BigWrapper SumLevels(EItemTypes type) {
    BigWrapper total;
    for (const BaseItem* item : InventorySystem::Instance().GetItemList(type)) total += item->Level().Value();
    return total;
}

// Row keys by bonus level; null for a kind without rows.
const std::map<int, int>* LevelsOf(EItemTypes type) {
    const auto& kinds = Table<ItemLevelBuffDataTable>().KeysByTypeLevel;
    return kinds.contains(type) ? &kinds.at(type) : nullptr;
}

}  // namespace

void ItemLevelBuffSystem::Awake() {
    for (EItemTypes type : TrackedTypes) _collections.try_emplace(type);
}

void ItemLevelBuffSystem::OnEnable() {
    WhileEnabled().Listen(this, &ItemLevelBuffSystem::OnUpdatedItem);
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] {
        for (EItemTypes type : TrackedTypes) UpdateValues(type);
    });
}

void ItemLevelBuffSystem::OnUpdatedItem(const inventory_events::OnUpdatedItem& event) {
    if (event.ItemKey <= 0) return;
    EItemTypes type = Row<ItemDataTable>(event.ItemKey).Type;
    // Helmets and gloves have no collection of their own. Without this step IsTracked would turn
    // them away and the stored Armor total would go stale.
    if (type == EItemTypes::Helmet || type == EItemTypes::Glove) type = EItemTypes::Armor;
    if (!IsTracked(type)) return;
    UpdateValues(type);
    TriggerEvent(stat_events::OnUpdateStat{});
}

bool ItemLevelBuffSystem::IsTracked(EItemTypes type) { return std::ranges::count(TrackedTypes, type) > 0; }

BigWrapper ItemLevelBuffSystem::GetItemTotalLevel(EItemTypes type) {
    if (type == EItemTypes::Armor)
        return SumLevels(type) + SumLevels(EItemTypes::Glove) + SumLevels(EItemTypes::Helmet);
    return IsTracked(type) ? SumLevels(type) : 0;
}

// Needs_Level is the total at which a level is left behind; 0 marks the last.
std::pair<int, int> ItemLevelBuffSystem::GetLevelAndExp(EItemTypes type) {
    const int total = GetItemTotalLevel(type).ToI32();
    if (const auto* levels = LevelsOf(type)) {
        // The map runs from the lowest bonus level up, so the first threshold above the total
        // decides. With thresholds 10, 30 and 0 for levels 1, 2 and 3, a total of 10 has left
        // level 1 and gives {2, 10}, while 30 or more gives level 3.
        for (const auto& [level, key] : *levels) {
            const int threshold = Row<ItemLevelBuffDataTable>(key).Needs_Level;
            if (threshold == 0 || total < threshold) return {level, total};
        }
    }
    return {0, total};
}

void ItemLevelBuffSystem::UpdateValues(EItemTypes type) {
    const auto [level, total] = GetLevelAndExp(type);
    Collection& collection = _collections.at(type);
    collection.level.Set(level);
    collection.exp.Set(total);
}

double ItemLevelBuffSystem::GetMultiplyStat(EItemTypes type) const {
    const auto* levels = LevelsOf(type);
    // Has to come before BuffLevels, whose at() throws for a kind without a collection.
    if (!IsTracked(type) || !levels) return 0;
    const auto row = levels->find(BuffLevels(type).Value());
    return row == levels->end() ? 0 : Row<ItemLevelBuffDataTable>(row->second).Multiply_Stat;
}

bool ItemLevelBuffSystem::IsLastLevel(int level) {
    const auto& rows = Table<ItemLevelBuffDataTable>().Fields;
    return !rows.empty() && level >= rows.back().second.Level;
}

}  // namespace lf
