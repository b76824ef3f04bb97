/*
 * Each use starts a strike task that waits, aims, shows the damage area and hides it again.
 */
#include "kit/weapons/melee_weapon.h"

#include "engine/core/waits.h"
#include "kit/damage/damage_on_touch.h"

namespace lf {

MeleeWeapon::MeleeWeapon(const Props& props)
    : Weapon(props),
      _damageArea(Object().Require<DamageOnTouch>("DamageArea")),
      _initialDelay(props.value("initialDelay", 0.0f)),
      _activeDuration(props.value("activeDuration", 0.1f)) {
    DisableDamageArea();
}

void MeleeWeapon::DisableDamageArea() { _damageArea.Object().Hide(); }

void MeleeWeapon::WeaponUse() { WhileEnabled().Run(Strike()); }

void MeleeWeapon::OnInterrupted() {
    // Clearing drops a strike wherever it is waiting, so its own hiding step may not run; the area
    // is hidden here instead.
    WhileEnabled().Clear();
    DisableDamageArea();
}

Task<> MeleeWeapon::Strike() {
    if (_initialDelay > 0) co_await Delay(_initialDelay);
    AimAndShow();
    _damageArea.Object().Show();
    co_await Delay(_activeDuration);
    DisableDamageArea();
}

}  // namespace lf
