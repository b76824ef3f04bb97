#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The view of the battle that the player chose.
enum class ECameraMode { Normal = 0, DynamicMode = 1, Overhead = 2, None = 3 };
BOOST_DESCRIBE_ENUM(ECameraMode, Normal, DynamicMode, Overhead, None)

enum class ECameraZoom { Far = 0, Middle = 1, Near = 2, None = 3 };
BOOST_DESCRIBE_ENUM(ECameraZoom, Far, Middle, Near, None)

}  // namespace lf
