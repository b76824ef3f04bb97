#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// A shape that physics knows while it is enabled: a sphere, or with "size" a box along the world's axes. The object's
// scale does not apply. A solid collider is found by queries and makes way for the layers of "blockedBy". One that
// names layers in "touches" is a trigger instead: nothing finds it, and it reports the solid colliders inside it.
class Collider : public Component {
public:
    explicit Collider(const Props& props = Props::object());

    ELayer Layer() const { return _layer; }
    bool IsTrigger() const { return _touches.Bits != 0; }
    LayerMask Touches() const { return _touches; }

    Vec3 WorldCenter() const;
    bool Overlaps(const Vec3& center, float radius) const;
    // How far along a ray of unit direction it is first met; a ray from inside meets it at 0.
    std::optional<float> Intersect(const Vec3& origin, const Vec3& direction) const;

    float Radius;
    Vec3 Center;
    float Mass;
    LayerMask BlockedBy;

    // Of a trigger: on the first frame of a touch, and on every further one. Enabling it makes all touches new.
    Signal<Collider*> OnTriggerEnter;
    Signal<Collider*> OnTriggerStay;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    ELayer _layer;
    LayerMask _touches;
    std::optional<Vec3> _halfSize;
    // Counted up at each enabling, so that a pooled object is a new one to the triggers it left.
    uint64_t _serial = 0;
    std::vector<uint64_t> _touching;
};

}  // namespace lf
