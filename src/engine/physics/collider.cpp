/*
 * Gives a collider its shape and the geometry behind the physics queries. A shape is a box if a
 * half size is set and a sphere otherwise, and both the overlap test and the ray test branch on
 * that. Enabling and disabling enter the collider into the current PhysicsWorld and take it out
 * again.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

// Finds the ray's closest approach to the centre and steps back by half the chord. With the centre
// 5 ahead and radius 1, `along` is 5, the half chord 1 and the hit at 4.
std::optional<float> IntersectSphere(const Vec3& toCenter, const Vec3& direction, float radius) {
    const float along = glm::dot(toCenter, direction);
    const float halfChordSquared = radius * radius - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared < 0) return {};
    const float halfChord = std::sqrt(halfChordSquared);
    // The far end of the chord lies behind the origin, so the whole sphere does.
    if (along + halfChord < 0) return {};
    return std::max(along - halfChord, 0.0f);
}

// Clips the ray against the box's extent on each axis; it hits if the stretches overlap. `enter`
// begins at 0, so a start inside gives 0, and a box behind leaves before it enters.
std::optional<float> IntersectBox(const Vec3& toCenter, const Vec3& direction, const Vec3& halfSize) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by 0 would spoil the
        // bounds.
        if (direction[axis] == 0) {
            if (std::abs(toCenter[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float middle = toCenter[axis] / direction[axis];
        const float half = halfSize[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Collider::Collider(const Props& props)
    : Radius(props.value("radius", 0.5f)),
      Center(props.value("center", Vec3(0))),
      Mass(props.value("mass", 1.0f)),
      BlockedBy(props.value("blockedBy", LayerMask())),
      _layer(EnumProp(props, "layer", ELayer::Default)),
      _touches(props.value("touches", LayerMask())) {
    if (props.contains("size")) _halfSize = props["size"].get<Vec3>() / 2.0f;
    if (!IsTrigger()) Object().Layer = static_cast<int>(_layer);
}

Vec3 Collider::WorldCenter() const {
    // An offset straight up is unchanged by turning about Y, so the rotation is skipped and does
    // not apply to it.
    const bool isOnAxis = Center.x == 0 && Center.z == 0;
    return Object().Position() + (isOnAxis ? Center : Object().Rotation() * Center);
}

bool Collider::Overlaps(const Vec3& center, float radius) const {
    Vec3 gap = center - WorldCenter();
    if (_halfSize) {
        // Leaves the part of the gap outside the box: with a half size of 1, a gap of 3 becomes 2
        // and one of 0.5 becomes 0.
        gap -= glm::clamp(gap, -*_halfSize, *_halfSize);
    } else {
        radius += Radius;
    }
    return glm::dot(gap, gap) <= radius * radius;
}

std::optional<float> Collider::Intersect(const Vec3& origin, const Vec3& direction) const {
    const Vec3 toCenter = WorldCenter() - origin;
    return _halfSize ? IntersectBox(toCenter, direction, *_halfSize) : IntersectSphere(toCenter, direction, Radius);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

}  // namespace lf
