#include "contracts/item_counts.h"

#include <algorithm>

namespace lf {

void AddCount(ItemCounts& items, int key, const BigWrapper& count) {
    const auto entry = std::ranges::find(items, key, &ItemCounts::value_type::first);
    if (entry == items.end()) {
        items.emplace_back(key, count);
    } else {
        entry->second += count;
    }
}

ItemCounts MergeCounts(const ItemCounts& items) {
    ItemCounts merged;
    for (const auto& [key, count] : items) AddCount(merged, key, count);
    return merged;
}

}  // namespace lf
