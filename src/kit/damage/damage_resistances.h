#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/props.h"
#include "kit/damage/combat_stats.h"
#include "kit/damage/typed_damage.h"

namespace lf {

// The share of a hit that gets through to a Health: "base" of its plain damage, and for each of "types" that share of
// the typed damage. What is not named gets through whole; a type whose share is 0 leaves no mark either.
class DamageResistances {
public:
    explicit DamageResistances(const Props& props);

    BigWrapper Apply(BigWrapper damage, std::span<const TypedDamage> typedDamages) const;
    bool IsImmuneTo(const TypedDamage& damage) const { return ShareOf(damage) == 0; }

private:
    double ShareOf(const TypedDamage& damage) const;

    double _baseShare;
    std::map<std::string, double> _typeShares;
};

}  // namespace lf
