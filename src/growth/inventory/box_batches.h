#pragma once

#include "engine/core/task.h"

namespace lf {

class BaseItem;

// Opens a large stock of boxes a batch a second, each shown in the reward popup that can be cancelled. Drop the task
// to stop.
namespace box_batches {

inline constexpr int LargestBatch = 40;

// As many of the held boxes as can be opened at once.
int NextBatchSize(const BaseItem& box);

Task<> OpenAllOf(int boxKey);
// The kinds that are held now, in the inventory's order.
Task<> OpenEveryKind();

}  // namespace box_batches
}  // namespace lf
