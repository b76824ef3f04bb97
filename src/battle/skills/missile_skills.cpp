/*
 * Launches an effect from the caster at its target as a projectile. StartEffect leaves out the
 * base class's strike, and ShowEffect needs both SetTarget and SetCharacter to have been called.
 */
#include "battle/skills/missile_skills.h"

#include "kit/characters/character.h"
#include "kit/weapons/weapon_projectile.h"

namespace lf {

void MissileSkill::StartEffect() {
    Object().Show();
    StartSoundAndLife();
}

Task<> MissileSkill::ShowEffect() {
    const Vec3 start = Caster().Object().Position() + Up;
    const Vec3 direction = Normalized(Target().Position() - start);
    // Replaces the place at the target that SetTarget gave the effect.
    Object().SetPosition(start);

    auto& projectile = Object().RequireComponent<WeaponProjectile>();
    projectile.SetOwner(&Caster().Object());
    projectile.SetDirection(direction, FlightRotation(direction));
    co_return;
}

Quat FireBall::FlightRotation(const Vec3&) const { return Caster().Object().Rotation(); }

Quat IceLance::FlightRotation(const Vec3& direction) const {
    // A zero direction has no bearing to turn Forward onto, so it gets no rotation.
    return direction == Vec3(0) ? NoRotation : Quat(Forward, direction);
}

}  // namespace lf
