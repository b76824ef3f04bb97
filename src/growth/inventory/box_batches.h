#pragma once

namespace lf {

class BaseItem;

// Large stocks of boxes are opened a batch a second, each batch shown in the reward popup that can be cancelled.
namespace box_batches {

inline constexpr int LargestBatch = 40;
inline constexpr double BatchSeconds = 1;

// As many of the held boxes as can be opened at once.
int NextBatchSize(const BaseItem& box);

}  // namespace box_batches
}  // namespace lf
