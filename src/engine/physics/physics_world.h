#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "engine/physics/push_apart.h"

namespace lf {

struct RaycastHit {
    Collider* Hit;
    Vec3 Point;
    float Distance;
};

// All enabled colliders, kept by layer so that a query visits only what it asks for. After each frame's update it
// pushes the solid ones apart and then lets the triggers report. There is no gravity.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();

    // Fills `found` from the front, oldest collider first within a layer, and returns the part that was filled.
    std::span<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers,
                                       std::span<Collider*> found) const;
    // The nearest hit. `direction` need not have unit length.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers) const;

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::vector<Collider*>& ListOf(const Collider& collider);
    template <class Visit>
    void ForEachSolid(LayerMask layers, Visit visit) const;

    Task<> Run();
    void SeparateSolids();
    void ReportTouches(Collider& trigger);

    std::array<std::vector<Collider*>, LayerCount> _solids;
    std::vector<Collider*> _triggers;
    uint64_t _lastSerial = 0;

    // Scratch space, kept so that a step allocates nothing.
    PushApart _pushApart;
    std::vector<Disc> _discs;
    std::vector<Collider*> _visiting;
    std::vector<Collider*> _inside;
    std::vector<uint64_t> _wasTouching;

    Task<> _loop;
};

}  // namespace lf
