#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// What a locked piece of content waits for.
enum class ELockType {
    None = 0,
    StageClear = 1,
    AttackGrowthLevel = 2,
    CriPercentGrowthLevel = 3,
    PlayerLevel = 100,
    AlchemyCount = 101,
    AdsWatchedCount = 199,
    UpdateLock = 200,
};
BOOST_DESCRIBE_ENUM(ELockType, None, StageClear, AttackGrowthLevel, CriPercentGrowthLevel, PlayerLevel, AlchemyCount,
                    AdsWatchedCount, UpdateLock)

}  // namespace lf
