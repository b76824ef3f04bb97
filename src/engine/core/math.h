#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// The world has y up and its floor in x-z.
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// Turns about z, then x, then y.
inline Quat FromEulerDegrees(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * glm::angleAxis(angles.z, Forward);
}

namespace VectorUtils {
inline Vec2 XY(const Vec3& v) { return {v.x, v.y}; }
inline Vec2 XZ(const Vec3& v) { return {v.x, v.z}; }
inline Vec3 X0Y(const Vec2& v, float y = 0) { return {v.x, y, v.y}; }
inline Vec3 XY0(const Vec2& v) { return {v.x, v.y, 0}; }
}  // namespace VectorUtils

}  // namespace lf
