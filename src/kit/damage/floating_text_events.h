#pragma once

#include <string>

#include "contracts/damage_types.h"
#include "engine/core/math.h"

namespace lf {

struct FloatingText {
    Vec3 SpawnPosition{0};
    std::string Value;
    EDamageType DamageType = EDamageType::None;
    float Intensity = 1;  // scales the letters
};

// A number or "Miss" over a monster.
struct FloatingTextSpawnEvent : FloatingText {};
// A blocked hit on a monster.
struct BlockFloatingTextSpawnEvent : FloatingText {};
// A number or "Miss" over the hero.
struct PlayerFloatingTextSpawnEvent : FloatingText {};

}  // namespace lf
