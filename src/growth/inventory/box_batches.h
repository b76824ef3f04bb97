#pragma once

#include <functional>

#include "engine/core/task.h"

namespace lf {

class BaseItem;

// Opens a large stock of boxes a batch a second, each shown in the reward popup that can be cancelled. Drop the task
// to stop.
namespace box_batches {

inline constexpr int LargestBatch = 40;

// As many of the held boxes as can be opened at once.
int NextBatchSize(const BaseItem& box);

// Ends before the next batch once `isStopped` says so; an empty one never stops.
using StopFlag = std::function<bool()>;

Task<> OpenAllOf(int boxKey, StopFlag isStopped = {});
// The kinds that are held now, in the inventory's order; once stopped, no further batch or kind is opened.
Task<> OpenEveryKind(StopFlag isStopped = {});

}  // namespace box_batches
}  // namespace lf
