#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Flies straight at "speed" units a second. A DamageOnTouch on its object does the harm and a PoolableObject ends the
// flight; with "endsOnHit", so does the first thing that it hurts.
class WeaponProjectile : public Component {
public:
    explicit WeaponProjectile(const Props& props = Props::object());

    SceneObject* Owner() const { return _owner.Get(); }
    void SetOwner(SceneObject* owner) { _owner = owner; }
    // `direction` is a unit vector, or zero to stay in place.
    void SetDirection(const Vec3& direction, const Quat& rotation);

    float Speed;

private:
    void Awake() override;
    void Update() override;

    bool _endsOnHit;
    Ref<SceneObject> _owner;
    Vec3 _direction{0};
};

}  // namespace lf
