#pragma once

#include "kit/characters/character.h"
#include "kit/weapons/weapon.h"

namespace lf {

// Points a weapon where its owner's model faces.
class WeaponAutoAim : public WeaponAim {
public:
    void DetermineWeaponRotation() override {
        const Character* owner = Object().GetComponentInParent<Character>();
        if (owner && owner->Model()) Object().SetRotation(owner->Model()->Rotation());
    }
};

}  // namespace lf
