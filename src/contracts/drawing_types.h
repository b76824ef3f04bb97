/*
 * Defines enums for what a draw hands out, for its size and for altar grades, each listed for
 * Boost.Describe.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// What a draw hands out.
enum class EDrawingItemTypes {
    None = 0,
    Weapon = 1,
    Equipment = 100,
    Accessorie = 200,
    Artifact = 300,
    Essence = 400,
    Pet = 500,
};
BOOST_DESCRIBE_ENUM(EDrawingItemTypes, None, Weapon, Equipment, Accessorie, Artifact, Essence, Pet)

// The size of a draw.
enum class EDrawingCountType {
    None = 0,
    // The value is an ordinal and not the number in the name: Gacha_30 is 3, so a cast yields no
    // count.
    Gacha_1 = 1,
    Gacha_10 = 2,
    Gacha_30 = 3,
    Gacha_100 = 4,
    Gacha_300 = 5,
};
BOOST_DESCRIBE_ENUM(EDrawingCountType, None, Gacha_1, Gacha_10, Gacha_30, Gacha_100, Gacha_300)

enum class EAltarGrade { None = 0, Normal = 1, High = 2, Top = 3 };
BOOST_DESCRIBE_ENUM(EAltarGrade, None, Normal, High, Top)

}  // namespace lf
