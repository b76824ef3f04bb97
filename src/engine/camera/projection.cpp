/*
 * Converts between world, camera space and pixels, and blends camera views. The constructor works
 * out the rotation, lift and focal length once, and the other methods only read them.
 */
#include "engine/camera/projection.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float LeastHeightOnScreen = 0.7f;

}  // namespace

CameraView Mix(const CameraView& from, const CameraView& to, float share) {
    return {glm::mix(from.Position, to.Position, share), glm::slerp(from.Rotation, to.Rotation, share),
            std::lerp(from.FieldOfView, to.FieldOfView, share), std::lerp(from.ScreenY, to.ScreenY, share)};
}

// The lift tops up what the tilt takes from heights: looking down by 60 degrees leaves 0.5 of a
// unit, so 0.2 is added to reach 0.7. A level camera gets none.
Projection::Projection(const CameraView& view, glm::vec2 screenSize)
    : _position(view.Position),
      _turn(glm::mat3_cast(glm::conjugate(view.Rotation))),
      _lift(std::max(LeastHeightOnScreen - _turn[1].y, 0.0f)),
      _screenSize(screenSize),
      _center(screenSize.x / 2, screenSize.y * view.ScreenY),
      _focalLength(screenSize.y / 2 / std::tan(glm::radians(view.FieldOfView) / 2)) {}

std::optional<glm::vec3> Projection::FloorAt(glm::vec2 screen) const {
    const glm::vec2 offset = screen - _center;
    // The transpose of a rotation is its inverse, so this turns the ray back into the world. The
    // lift needs no undoing, as it is zero at floor height.
    const glm::vec3 ray = glm::transpose(_turn) * glm::vec3(offset.x, -offset.y, _focalLength);
    if (ray.y >= 0) return {};
    return _position - ray * (_position.y / ray.y);
}

bool Projection::Sees(glm::vec3 camera, float radius) const {
    // Must come first, because the lines below divide by the depth.
    if (camera.z < NearPlane) return false;
    const glm::vec2 point = ToScreen(camera);
    const float margin = radius * PixelsPerUnit(camera.z);
    return point.x > -margin && point.y > -margin && point.x < _screenSize.x + margin &&
           point.y < _screenSize.y + margin;
}

}  // namespace lf
