#pragma once

#include <map>
#include <optional>

#include <boost/describe/class.hpp>

#include "foundation/big_wrapper.h"

namespace lf {

// The saved form of an item or an artifact.
struct ItemConfig {
    int Key = 0;
    BigWrapper Level;
    int LockLevel = 0;
    BigWrapper Quantity;
    bool CanUse = false;
    std::optional<std::map<int, int>> StatOptions;  // stat option keys by slot
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (), (Key, Level, LockLevel, Quantity, CanUse, StatOptions))

}  // namespace lf
