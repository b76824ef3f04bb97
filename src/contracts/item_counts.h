#pragma once

#include <ranges>
#include <utility>
#include <vector>

#include "foundation/big_wrapper.h"

namespace lf {

// Item keys with their counts, in the order in which they are granted or shown. A key may come more than once.
using ItemCounts = std::vector<std::pair<int, BigWrapper>>;

// Any map or list of (item key, count).
template <class T>
concept ItemCountRange = std::ranges::range<const T> && requires(const T& range) {
    { range.begin()->first } -> std::convertible_to<int>;
    BigWrapper(range.begin()->second);
};

template <ItemCountRange Range>
ItemCounts ToItemCounts(const Range& range) {
    ItemCounts items;
    for (const auto& [key, count] : range) items.emplace_back(key, count);
    return items;
}

// One entry a key, in order of first appearance.
ItemCounts MergeCounts(const ItemCounts& items);

}  // namespace lf
