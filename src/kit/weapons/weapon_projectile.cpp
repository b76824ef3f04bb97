/*
 * Moves the object along a fixed direction in each update and, if asked to, hides it at its first
 * hit. The rotation is only for show and does not steer.
 */
#include "kit/weapons/weapon_projectile.h"

#include "engine/core/time.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {

WeaponProjectile::WeaponProjectile(const Props& props)
    : Speed(props.value("speed", 10.0f)), _endsOnHit(props.value("endsOnHit", false)) {}

void WeaponProjectile::SetDirection(const Vec3& direction, const Quat& rotation) {
    _direction = direction;
    Object().SetRotation(rotation);
}

void WeaponProjectile::Awake() {
    if (_endsOnHit)
        Life().Observe(Object().RequireComponent<DamageOnTouch>().OnHitDamageable, [this] { Object().Hide(); });
}

// With a unit direction and the default speed of 10, a frame of 0.02 seconds moves it by 0.2.
void WeaponProjectile::Update() { Object().SetPosition(Object().Position() + _direction * Speed * Time::DeltaTime()); }

}  // namespace lf
