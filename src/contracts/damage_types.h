#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The kind of a hit, which also picks the look of its floating number.
enum class EDamageType { None = 0, Skill = 1, Cri = 2, SuperCri = 3, Superx2Cri = 4, Miss = 5 };
BOOST_DESCRIBE_ENUM(EDamageType, None, Skill, Cri, SuperCri, Superx2Cri, Miss)

// What the damage rules made of one hit.
enum class EHitType { Normal = 0, Miss = 1, Block = 2 };
BOOST_DESCRIBE_ENUM(EHitType, Normal, Miss, Block)

}  // namespace lf
