#pragma once

#include "kit/characters/character_ability.h"
#include "kit/weapons/weapon.h"

namespace lf {

// Holds the trigger of the Weapon on the child "Weapon". The animator hears of it through the bool "Attacking", on
// while the trigger is held, and the trigger "Attack" at each use.
class CharacterHandleWeapon : public CharacterAbility {
public:
    CharacterHandleWeapon();

    Weapon& CurrentWeapon() const { return _weapon; }
    void ShootStart() { _isShooting = true; }
    void ShootStop() { _isShooting = false; }

private:
    void ProcessAbility() override;
    void UpdateAnimator(Animator& animator) override;
    void OnDeath() override;
    bool IsTriggerHeld() const { return _isShooting && Owner().Condition() == ECharacterCondition::Normal; }

    Weapon& _weapon;
    bool _isShooting = false;
};

}  // namespace lf
