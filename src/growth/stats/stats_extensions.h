#pragma once

#include "contracts/stat_types.h"
#include "foundation/big_wrapper.h"

namespace lf::StatsExtensions {

// A stat's value as the rules use it: plain amounts as they are, basis points as a fraction.
BigWrapper GetModifyPercent(EStats stat, const BigWrapper& value);

// A stat's value as the player sees it: plain amounts as they are, basis points in percent.
BigWrapper GetPercent(EStats stat, const BigWrapper& value);

// 0 for a stat without a name.
int GetStatNameLocalizationKey(EStats stat);

}  // namespace lf::StatsExtensions
