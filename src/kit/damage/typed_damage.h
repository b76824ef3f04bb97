#pragma once

#include <string>

#include <boost/describe.hpp>

namespace lf {

// Damage of one kind, such as "frost", that comes on top of a hit and may leave its mark on a character.
struct TypedDamage {
    std::string Type;
    double Amount = 0;
    float FreezeSeconds = 0;
    float SlowSeconds = 0;
    float SlowFactor = 1;
};
BOOST_DESCRIBE_STRUCT(TypedDamage, (), (Type, Amount, FreezeSeconds, SlowSeconds, SlowFactor))

}  // namespace lf
