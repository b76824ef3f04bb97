/*
 * Writes a given damage into the current weapon's damage area and remembers both, so that repeated
 * calls can be skipped.
 */
#include "battle/hero/character_player_stat_updater.h"

#include "growth/stats/stat_system.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf {

void CharacterPlayerStatUpdater::UpdateDamage(int damage) {
    Weapon& weapon = Object().RequireComponent<CharacterHandleWeapon>().CurrentWeapon();
    // A change of weapon passes the check below, since the remembered damage belongs to another
    // weapon.
    const bool isNewWeapon = _weapon.Get() != &weapon;
    if (isNewWeapon) _weapon = weapon;
    if (!isNewWeapon && _damage == StatSystem::Instance().FinalDamage().Value()) return;
    _damage = damage;
    if (DamageOnTouch* area = weapon.DamageArea()) area->SetDamage(damage);
}

}  // namespace lf
