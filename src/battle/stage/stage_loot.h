#pragma once

#include "contracts/item_counts.h"

namespace lf {

struct StageRewardDataField;

// Adds the stage's fixed items once, and the chance of a piece of gear and of a skill book for each of the clears.
void AddStageLoot(ItemCounts& reward, const StageRewardDataField& stage, int clears);

}  // namespace lf
