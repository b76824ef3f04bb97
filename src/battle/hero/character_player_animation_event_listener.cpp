/*
 * Turns events of the hero's animations into calls on his weapon and his skills, so that the shot
 * and the skill lock keep time with the movement.
 */
#include "battle/hero/character_player_animation_event_listener.h"

#include "battle/skills/character_player_skill.h"
#include "kit/weapons/projectile_weapon.h"

namespace lf {

void CharacterPlayerAnimationEventListener::Awake() {
    const auto& animator = Object().RequireComponent<Animator>();
    // The names must match the events in the animations letter for letter.
    Life().Add(animator.OnEvent("SpawnProjectile", [this] { SpawnProjectile(); }));
    Life().Add(animator.OnEvent("SetSkillLock", [this] { SetSkillLock(); }));
    Life().Add(animator.OnEvent("SetUnSkillLock", [this] { SetUnSkillLock(); }));
}

void CharacterPlayerAnimationEventListener::SpawnProjectile() const {
    // Looked up at each event, so it fires the weapon that the child holds at that moment.
    Object().Require<ProjectileWeapon>("Weapon").SpawnProjectile();
}

// Within this class, only the SetUnSkillLock event lifts the lock again.
void CharacterPlayerAnimationEventListener::SetSkillLock() const {
    Object().RequireComponent<CharacterPlayerSkill>().LockSkill.Set(true);
}

void CharacterPlayerAnimationEventListener::SetUnSkillLock() const {
    Object().RequireComponent<CharacterPlayerSkill>().LockSkill.Set(false);
}

}  // namespace lf
