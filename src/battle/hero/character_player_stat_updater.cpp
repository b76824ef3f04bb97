#include "battle/hero/character_player_stat_updater.h"

#include "growth/stats/stat_system.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf {

void CharacterPlayerStatUpdater::UpdateDamage(int damage) {
    if (_damage == StatSystem::Instance().FinalDamage().Value()) return;
    _damage = damage;
    DamageOnTouch* area = Object().RequireComponent<CharacterHandleWeapon>().CurrentWeapon().DamageArea();
    if (area) area->SetDamage(damage);
}

}  // namespace lf
