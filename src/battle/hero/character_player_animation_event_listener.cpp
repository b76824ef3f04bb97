#include "battle/hero/character_player_animation_event_listener.h"

#include "kit/weapons/projectile_weapon.h"

namespace lf {

void CharacterPlayerAnimationEventListener::Awake() {
    const auto& animator = Object().RequireComponent<Animator>();
    Life().Add(animator.OnEvent("SpawnProjectile", [this] { SpawnProjectile(); }));
}

void CharacterPlayerAnimationEventListener::SpawnProjectile() const {
    Object().Require<ProjectileWeapon>("Weapon").SpawnProjectile();
}

}  // namespace lf
