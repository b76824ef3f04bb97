#pragma once

#include <string>

#include "contracts/item_counts.h"

namespace lf::inventory_events {

// The one way to grant items. The source id says who grants, for analytics.
struct OnRequestAddItem {
    std::string SourceID;
    ItemCounts DrawingItems;

    OnRequestAddItem(const ItemCountRange auto& items, std::string sourceID)
        : SourceID(std::move(sourceID)), DrawingItems(ToItemCounts(items)) {}
    OnRequestAddItem(int key, const BigWrapper& count, std::string sourceID)
        : SourceID(std::move(sourceID)), DrawingItems{{key, count}} {}
};

// A whole grant has been handled.
struct OnAddedItem {
    ItemCounts DrawingItems;
};

// An item has changed. The key is 0 when a record announces its own change.
struct OnUpdatedItem {
    int ItemKey = 0;
};

}  // namespace lf::inventory_events
