#pragma once

#include "foundation/big_wrapper.h"

namespace lf {

// What both sides of a hit carry: evasion against the other's hit, defence against the other's penetration.
struct CombatPoints {
    BigWrapper MissPoint;
    BigWrapper HitPoint;
    BigWrapper DEFPoint;
    BigWrapper PenetrationPoint;
};

// What a damage area brings to a hit.
struct AttackStats : CombatPoints {
    // Chances per ten thousand.
    BigWrapper CriPer;
    BigWrapper SuperCriPer;
    BigWrapper Superx2CriPer;
    // Fractions on top of the damage: 0.5 is half as much again.
    BigWrapper ATKSkill;
    BigWrapper CriDmgPer;
    BigWrapper SuperCriDmgPer;
    BigWrapper Superx2CriDmgPer;
    // Fractions on top of the hit and penetration ratios.
    BigWrapper BaseHitPer;
    BigWrapper BasePenetrationPer;
};

}  // namespace lf
