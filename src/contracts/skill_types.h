/*
 * Tells active skills from passive ones, with the names available through reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

enum class ESkillType { None = 0, Active = 1, Passive = 2 };
BOOST_DESCRIBE_ENUM(ESkillType, None, Active, Passive)

}  // namespace lf
