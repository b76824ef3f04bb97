/*
 * Turns a blow's raw damage and the stats of both sides into what the target loses, whether the
 * blow missed or was blocked, and its critical tier. Resolve runs the steps and hands the damage
 * from one to the next; the other functions each do one step or a part of it. Nothing is kept
 * between blows except the state of the random source, which the hit roll and the tier rolls draw
 * from.
 */
#include "kit/damage/damage_rules.h"

#include "engine/core/random.h"

namespace lf::damage_rules {
namespace {

constexpr int WholeChance = 10000;
// As a big number this float is 0.00009999, so that even a chance of 10000 fails one roll in 10000.
constexpr float PerTenThousand = 0.0001f;

}  // namespace

Outcome Resolve(BigWrapper damage, const AttackStats& attacker, bool isSkill, const CombatPoints& target,
                bool targetIsPlayer) {
    // A miss ends here, without the flat 1 and without rolling for a tier.
    if (HitPer(target.MissPoint, attacker.HitPoint, attacker.BaseHitPer)) return {0, EHitType::Miss, EDamageType::Miss};

    const bool isBlocked = Penetration(damage, target.DEFPoint, attacker.PenetrationPoint, attacker.BasePenetrationPer);
    damage = SKillDamage(std::move(damage), attacker, isSkill);
    // Against the hero even a skill's blow counts as None, though its skill bonus is already in
    // the damage.
    const EDamageType type = targetIsPlayer ? EDamageType::None : CheckDamageType(attacker, isSkill);
    // With damage 100, a share of 0.25, ATKSkill 1 and a Cri with CriDmgPer 0.5, the blow goes
    // from 100 to 25, 50, 75 and finally 76.
    return {CriticalDamage(std::move(damage), attacker, type) + 1, isBlocked ? EHitType::Block : EHitType::Normal,
            type};
}

bool HitPer(const BigWrapper& targetMiss, const BigWrapper& attackerHit, const BigWrapper& baseHitPer) {
    // Hit 99 against miss 100 gives 100 / 200, so 0.5 before the base is added. The 1 in the
    // divisor keeps two stats of zero from dividing by zero.
    const BigWrapper chance = (attackerHit + 1) / (attackerHit + targetMiss + 1) + baseHitPer;
    return BigWrapper(Random::Value()) > chance;
}

bool Penetration(BigWrapper& damage, const BigWrapper& targetDefence, const BigWrapper& attackerPenetration,
                 const BigWrapper& basePenetrationPer) {
    const BigWrapper share = (attackerPenetration + 1) / (targetDefence + 1) + basePenetrationPer;
    // Penetration beyond the defence adds nothing: the damage is only ever scaled by a share below
    // 1.
    if (share >= 1) return false;
    damage *= share;
    return true;
}

bool CheckPercentage(const BigWrapper& chance) {
    // A chance of 500 becomes 499.95 here, so the rolls 1 to 499 succeed.
    return Random::Range(1, WholeChance + 1) <= chance * PerTenThousand * WholeChance;
}

EDamageType CheckDamageType(const AttackStats& attacker, bool isSkill) {
    EDamageType type = isSkill ? EDamageType::Skill : EDamageType::None;
    // A later success overwrites an earlier one, so a skill's blow that turns critical is no
    // longer reported as Skill. A tier does not need the one below it to succeed.
    if (CheckPercentage(attacker.CriPer)) type = EDamageType::Cri;
    if (CheckPercentage(attacker.SuperCriPer)) type = EDamageType::SuperCri;
    if (CheckPercentage(attacker.Superx2CriPer)) type = EDamageType::Superx2Cri;
    return type;
}

BigWrapper SKillDamage(BigWrapper damage, const AttackStats& attacker, bool isSkill) {
    if (isSkill) damage *= 1 + attacker.ATKSkill;
    return damage;
}

BigWrapper CriDamage(BigWrapper damage, const AttackStats& attacker) { return damage * (1 + attacker.CriDmgPer); }

BigWrapper SuperCriDamage(BigWrapper damage, const AttackStats& attacker) {
    return CriDamage(std::move(damage), attacker) * (1 + attacker.SuperCriDmgPer);
}

BigWrapper Superx2CriDamage(BigWrapper damage, const AttackStats& attacker) {
    return SuperCriDamage(std::move(damage), attacker) * (1 + attacker.Superx2CriDmgPer);
}

BigWrapper CriticalDamage(BigWrapper damage, const AttackStats& attacker, EDamageType type) {
    switch (type) {
        case EDamageType::Superx2Cri:
            return Superx2CriDamage(std::move(damage), attacker);
        case EDamageType::SuperCri:
            return SuperCriDamage(std::move(damage), attacker);
        case EDamageType::Cri:
            return CriDamage(std::move(damage), attacker);
        default:
            // Skill comes out here too, because SKillDamage has already applied its bonus.
            return damage;
    }
}

}  // namespace lf::damage_rules
