#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The cosmetic slots of the hero.
enum class EAdornType { Wing = 0, Avatar = 1 };
BOOST_DESCRIBE_ENUM(EAdornType, Wing, Avatar)

}  // namespace lf
