#pragma once

#include "contracts/damage_types.h"
#include "kit/damage/combat_stats.h"

// The arithmetic of one hit. Every product and quotient cuts to eight decimals, so their order is part of the rules.
namespace lf::damage_rules {

struct Outcome {
    BigWrapper Damage;
    EHitType HitType;
    EDamageType DamageType;
};

// The hit roll, penetration, the skill bonus, the critical tiers and a flat +1, in that order. The hero takes no
// critical hits.
Outcome Resolve(BigWrapper damage, const AttackStats& attacker, bool isSkill, const CombatPoints& target,
                bool targetIsPlayer);

// True when the hit misses.
bool HitPer(const BigWrapper& targetMiss, const BigWrapper& attackerHit, const BigWrapper& baseHitPer);
// Scales the damage by how much gets through; true when some of it was blocked.
bool Penetration(BigWrapper& damage, const BigWrapper& targetDefence, const BigWrapper& attackerPenetration,
                 const BigWrapper& basePenetrationPer);
// Rolls a chance per ten thousand.
bool CheckPercentage(const BigWrapper& chance);
// Always rolls all three tiers; the highest that succeeds wins.
EDamageType CheckDamageType(const AttackStats& attacker, bool isSkill);
// A skill's blow grows by the attacker's skill bonus, whoever it strikes.
BigWrapper SKillDamage(BigWrapper damage, const AttackStats& attacker, bool isSkill);
// Each tier multiplies by its own factor and those of the tiers below, left to right.
BigWrapper CriDamage(BigWrapper damage, const AttackStats& attacker);
BigWrapper SuperCriDamage(BigWrapper damage, const AttackStats& attacker);
BigWrapper Superx2CriDamage(BigWrapper damage, const AttackStats& attacker);
// The tier's multiplier; a blow of no tier is left as it is.
BigWrapper CriticalDamage(BigWrapper damage, const AttackStats& attacker, EDamageType type);

}  // namespace lf::damage_rules
