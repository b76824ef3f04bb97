/*
 * Sums the counts of repeated item keys with nested linear scans, so the work grows with the
 * square of the list's length.
 */
#include "contracts/item_counts.h"

#include <algorithm>
#include <ranges>

#include "foundation/enumerable_utils.h"

namespace lf {

ItemCounts MergeCounts(const ItemCounts& items) {
    ItemCounts merged;
    for (const auto& [key, count] : items) {
        // The first appearance already summed the whole list: (1, 2), (5, 1), (1, 3) becomes (1,
        // 5), (5, 1).
        if (std::ranges::find(merged, key, &ItemCounts::value_type::first) != merged.end()) continue;
        auto group = std::views::filter(items, [key](const auto& item) { return item.first == key; });
        merged.emplace_back(key, EnumerableUtils::Sum(group, &ItemCounts::value_type::second));
    }
    return merged;
}

}  // namespace lf
