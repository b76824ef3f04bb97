#pragma once

#include "kit/pools/object_pooler.h"
#include "kit/weapons/weapon.h"

namespace lf {

// Fires WeaponProjectiles from the SimpleObjectPooler on its object, from "spawnOffset" and the way it is turned.
// With "firesOnUse" false, an animation's events call SpawnProjectile instead of its own rhythm.
class ProjectileWeapon : public Weapon {
public:
    explicit ProjectileWeapon(const Props& props);

    // The projectile, or null when the pool has none.
    SceneObject* SpawnProjectile();

private:
    void WeaponUse() override;

    SimpleObjectPooler& _pooler;
    Vec3 _spawnOffset;
    bool _firesOnUse;
};

}  // namespace lf
