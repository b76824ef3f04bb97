#include "contracts/item_counts.h"

#include "foundation/enumerable_utils.h"

namespace lf {

ItemCounts MergeCounts(const ItemCounts& items) {
    ItemCounts merged;
    EnumerableUtils::PlusOrAdd(merged, items);
    return merged;
}

}  // namespace lf
