#pragma once

#include "engine/animation/animator_graph.h"

namespace lf {

// The graphs of the hero and of the monsters both pace their states by these.
inline constexpr AnimatorId AttackSpeedParameter = "AttackSpeed";
inline constexpr AnimatorId MoveSpeedParameter = "MoveSpeed";

}  // namespace lf
