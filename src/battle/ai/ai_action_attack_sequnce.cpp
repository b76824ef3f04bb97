/*
 * Looks up the owner's weapon and boss skill once, then on each action sets the weapon's
 * release-interruption flag and calls UseSkill, skipping whichever was not found.
 */
#include "battle/ai/ai_action_attack_sequnce.h"

#include "battle/monsters/character_boss_skill.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf {

void AIActionAttackSequnce::Initialization() {
    if (const auto* handler = Owner().FindAbility<CharacterHandleWeapon>()) _weapon = &handler->CurrentWeapon();
    _characterBossSkill = Owner().FindAbility<CharacterBossSkill>();
}

void AIActionAttackSequnce::PerformAction() {
    if (_weapon) _weapon->TimeBetweenUsesReleaseInterruption = true;
    if (_characterBossSkill) _characterBossSkill->UseSkill();
}

}  // namespace lf
