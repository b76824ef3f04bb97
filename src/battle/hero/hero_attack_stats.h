#pragma once

#include "kit/damage/combat_stats.h"

namespace lf {

class DamageOnTouch;

// The hero's final stats as they are now, in the form that a damage area carries.
AttackStats CurrentHeroAttackStats();
// Gives the area those stats and the damage of one weapon strike.
void ArmWithHeroStats(DamageOnTouch& area);

}  // namespace lf
