/*
 * Takes a snapshot of the hero's stats from StatSystem and loads it into a damage area together
 * with the final damage. Later stat changes do not reach an armed area until it is armed again.
 */
#include "battle/hero/hero_attack_stats.h"

#include "growth/stats/stat_system.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {

AttackStats CurrentHeroAttackStats() {
    const StatSystem& hero = StatSystem::Instance();
    // The four values are matched by position: miss, hit, defence, penetration.
    AttackStats stats{
        {hero.MissPoint().Value(), hero.HitPoint().Value(), hero.DEFPoint().Value(), hero.PenetrationPoint().Value()}};
    stats.CriPer = hero.GetStatValue(EStats::CriPer);
    stats.SuperCriPer = hero.GetStatValue(EStats::SuperCriPer);
    stats.Superx2CriPer = hero.GetStatValue(EStats::Superx2CriPer);
    stats.ATKSkill = hero.ATKSkill();
    stats.CriDmgPer = hero.FinalCriDamagePer();
    stats.SuperCriDmgPer = hero.FinalSuperCriDamagePer();
    stats.Superx2CriDmgPer = hero.FinalSuperx2CriDamagePer();
    stats.BaseHitPer = hero.BaseHitPer();
    stats.BasePenetrationPer = hero.BasePenetrationPer();
    return stats;
}

void ArmWithHeroStats(DamageOnTouch& area) {
    area.SetDamage(StatSystem::Instance().FinalDamage().Value());
    area.Stats = CurrentHeroAttackStats();
}

}  // namespace lf
