#pragma once

#include "engine/core/task.h"
#include "kit/weapons/weapon.h"

namespace lf {

// A blow: "initialDelay" seconds into each use, its child "DamageArea" is shown for "activeDuration" seconds.
class MeleeWeapon : public Weapon {
public:
    explicit MeleeWeapon(const Props& props);

    DamageOnTouch* DamageArea() const override { return &_damageArea; }
    void DisableDamageArea();

private:
    void WeaponUse() override;
    void OnInterrupted() override;
    Task<> Strike();

    DamageOnTouch& _damageArea;
    float _initialDelay;
    float _activeDuration;
};

}  // namespace lf
