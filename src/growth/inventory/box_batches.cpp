/*
 * Sizes the next batch: 100 held boxes give 40, and 25 give 25.
 */
#include "growth/inventory/box_batches.h"

#include "growth/inventory/inventory_system.h"

namespace lf::box_batches {

int NextBatchSize(const BaseItem& box) { return box.Has(LargestBatch) ? LargestBatch : box.Quantity().Value().ToI32(); }

}  // namespace lf::box_batches
