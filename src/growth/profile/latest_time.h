#pragma once

#include <algorithm>

#include "growth/profile/player_info_system.h"

namespace lf {

// Now, or the latest login while the clock is set back behind it. What comes once in a period is dated with this:
// dated earlier, it would come again as soon as the clock is put right.
inline DateTime LatestTime() { return std::max(DateTime::Now(), PlayerInfoSystem::Instance().LastLogin().Value()); }

}  // namespace lf
