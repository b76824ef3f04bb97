/*
 * Fires by taking a hidden copy from the pool, setting it up and showing it, either on the
 * weapon's rhythm or when called from outside.
 */
#include "kit/weapons/projectile_weapon.h"

#include "kit/characters/character.h"
#include "kit/weapons/weapon_projectile.h"

namespace lf {

ProjectileWeapon::ProjectileWeapon(const Props& props)
    : Weapon(props),
      _pooler(Object().RequireComponent<SimpleObjectPooler>()),
      _spawnOffset(props.value("spawnOffset", Vec3(0))),
      _firesOnUse(props.value("firesOnUse", true)) {}

SceneObject* ProjectileWeapon::SpawnProjectile() {
    SceneObject* object = _pooler.GetPooledGameObject();
    if (!object) return nullptr;

    // Aiming may turn the weapon, so it comes before the rotation and the spawn point are read. An
    // empty pool has returned by now, without aim or feedback.
    AimAndShow();
    const Quat rotation = Object().Rotation();
    auto& projectile = object->RequireComponent<WeaponProjectile>();
    projectile.SetOwner(Owner() ? &Owner()->Object() : nullptr);
    projectile.SetDirection(rotation * Forward, rotation);
    object->SetPosition(Object().TransformPoint(_spawnOffset));
    // Shown last, so that a reused copy does not appear with the owner, direction or place of its
    // last flight.
    object->Show();
    return object;
}

void ProjectileWeapon::WeaponUse() {
    if (_firesOnUse) SpawnProjectile();
}

}  // namespace lf
