#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The keys of the buff table.
enum class ERewardAdType {
    None = 0,
    Gold = 1,
    Exp = 2,
    AttackSpeed = 3,
    MoveSpeed = 4,
    HotTimeGold = 11,
    HotTimeExp = 12,
};
BOOST_DESCRIBE_ENUM(ERewardAdType, None, Gold, Exp, AttackSpeed, MoveSpeed, HotTimeGold, HotTimeExp)

}  // namespace lf
