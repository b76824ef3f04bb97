/*
 * Keeps the enabled colliders in lists, solid ones by layer and triggers apart, and answers
 * overlap and ray queries from them. A task started by the constructor wakes at each late update,
 * pushes the solid spheres apart and then lets each trigger compare what is inside it with what
 * was there last time. Serial numbers given out at enabling identify the colliders in that
 * comparison.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"

namespace lf {

PhysicsWorld& PhysicsWorld::Current() { return PerRun<PhysicsWorld>(); }

// The loop is the last member, so the lists it uses are built before it and destroyed after it.
PhysicsWorld::PhysicsWorld() : _loop(Run()) {}

template <class Visit>
void PhysicsWorld::ForEachSolid(LayerMask layers, Visit visit) const {
    // Walks the live lists, so a visitor must not enable or disable colliders.
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        if (!layers.Contains(static_cast<ELayer>(layer))) continue;
        for (Collider* collider : _solids[layer]) visit(*collider);
    }
}

std::span<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask layers,
                                                 std::span<Collider*> found) const {
    size_t count = 0;
    ForEachSolid(layers, [&](Collider& collider) {
        // Once `found` is full further overlaps are dropped, so its size caps the result.
        if (count < found.size() && collider.Overlaps(center, radius)) found[count++] = &collider;
    });
    return found.first(count);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float length,
                                                LayerMask layers) const {
    const Vec3 unit = Normalized(direction);
    std::optional<RaycastHit> nearest;
    ForEachSolid(layers, [&](Collider& collider) {
        const auto distance = collider.Intersect(origin, unit);
        // Each hit shortens the ray for those that follow: with length 10, hits at 7, 4 and 5
        // leave 4. Of two at equal distance the later one is kept.
        if (!distance || *distance > length) return;
        length = *distance;
        nearest = {&collider, origin + unit * length, length};
    });
    return nearest;
}

void PhysicsWorld::Add(Collider& collider) {
    // A fresh serial makes a re-enabled collider a stranger to every trigger, and clearing its own
    // list makes every touch new to it.
    collider._serial = ++_lastSerial;
    collider._touching.clear();
    ListOf(collider).push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(ListOf(collider), &collider); }

std::vector<Collider*>& PhysicsWorld::ListOf(const Collider& collider) {
    return collider.IsTrigger() ? _triggers : _solids[static_cast<size_t>(collider.Layer())];
}

Task<> PhysicsWorld::Run() {
    while (true) {
        co_await NextStep(EFrameStep::LateUpdate);
        // While the game clock stands still nothing is pushed and no touch is reported.
        if (Time::DeltaTime() == 0) continue;
        SeparateSolids();
        _visiting = _triggers;  // listeners enable and disable triggers
        for (Collider* trigger : _visiting) Log::Guard("A trigger", [&] { ReportTouches(*trigger); });
    }
}

// Solves in the horizontal plane, with one disc for each solid sphere. `_discs` and `_visiting`
// are filled together, so an index means the same collider in both.
void PhysicsWorld::SeparateSolids() {
    _discs.clear();
    _visiting.clear();
    for (const auto& layer : _solids) {
        for (Collider* solid : layer) {
            // Boxes take no part: they are neither pushed nor push others here.
            if (solid->_halfSize) continue;
            _visiting.push_back(solid);
            _discs.push_back({VectorUtils::XZ(solid->WorldCenter()), solid->Radius, solid->Mass,
                              LayerMask(solid->Layer()).Bits, solid->BlockedBy.Bits});
        }
    }
    if (_discs.size() < 2) return;

    _pushApart.Solve(_discs);
    for (size_t index = 0; index < _discs.size(); ++index) {
        if (_discs[index].Push == Vec2(0)) continue;
        SceneObject& object = _visiting[index]->Object();
        object.SetPosition(object.Position() + VectorUtils::X0Y(_discs[index].Push));
    }
}

void PhysicsWorld::ReportTouches(Collider& trigger) {
    // A listener of an earlier trigger may have disabled this one since the list was copied.
    if (!trigger.IsActiveAndEnabled()) return;
    const Vec3 center = trigger.WorldCenter();
    // Gathers everything before the first signal goes out, because listeners may change the lists
    // that ForEachSolid walks.
    _inside.clear();
    ForEachSolid(trigger.Touches(), [&](Collider& solid) {
        if (solid.Overlaps(center, trigger.Radius)) _inside.push_back(&solid);
    });

    // Hands last time's serials to `_wasTouching` and reuses the other buffer. The new list is
    // complete before any listener runs.
    _wasTouching.swap(trigger._touching);
    trigger._touching.clear();
    for (const Collider* solid : _inside) trigger._touching.push_back(solid->_serial);
    // The binary search of the next report needs them in order.
    std::ranges::sort(trigger._touching);

    for (Collider* solid : _inside) {
        // An earlier listener in this loop may have disabled the trigger, which ends the report,
        // or a solid, which is passed over.
        if (!trigger.IsActiveAndEnabled()) return;
        if (!solid->IsActiveAndEnabled()) continue;
        // If serials 3 and 8 were inside last time and 8 and 9 are now, 8 is a stay and 9 an
        // enter; 3 just drops out without a signal.
        const bool isNew = !std::ranges::binary_search(_wasTouching, solid->_serial);
        (isNew ? trigger.OnTriggerEnter : trigger.OnTriggerStay).Emit(solid);
    }
}

}  // namespace lf
