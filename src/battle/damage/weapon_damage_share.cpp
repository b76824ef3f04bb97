/*
 * On each hit of the damage area, looks up the owner's current weapon and writes its scaled damage
 * and its stats into the area.
 */
#include "battle/damage/weapon_damage_share.h"

#include "kit/damage/damage_on_touch.h"
#include "kit/weapons/character_handle_weapon.h"
#include "kit/weapons/weapon_projectile.h"

namespace lf {

void WeaponDamageShare::Awake() {
    Life().Observe(Object().RequireComponent<DamageOnTouch>().OnHitDamageable, [this] { TakeFromWeapon(); });
}

void WeaponDamageShare::TakeFromWeapon() const {
    const auto* projectile = Object().GetComponent<WeaponProjectile>();
    // A projectile searches upwards from its owner, anything else from its own object.
    const SceneObject* owner = projectile ? projectile->Owner() : &Object();
    const auto* handler = owner ? owner->GetComponentInParent<CharacterHandleWeapon>() : nullptr;
    const DamageOnTouch* weapon = handler ? handler->CurrentWeapon().DamageArea() : nullptr;
    // With no weapon to be found, the area keeps the values it has.
    if (!weapon) return;

    auto& area = Object().RequireComponent<DamageOnTouch>();
    // A share of 0.5 of a weapon that causes at most 200 gives 100.
    area.SetDamage(weapon->MaxDamageCaused * _share);
    area.Stats = weapon->Stats;
}

}  // namespace lf
