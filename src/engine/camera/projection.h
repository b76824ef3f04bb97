#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lf {

// Where a camera stands and what it sees. Unturned, it looks along +z with +x to the right and +y up.
struct CameraView {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    float FieldOfView = 40;  // vertical, in degrees
    float ScreenY = 0.5f;    // where the line of sight meets the screen: 0 is the top, 1 the bottom
};

CameraView Mix(const CameraView& from, const CameraView& to, float share);

// Maps the world onto a screen through a perspective camera. Screen y grows downwards.
// Figures stand their full height however steeply the camera looks down, so heights are kept from flattening too:
// otherwise a spark at the chest would show at the feet.
class Projection {
public:
    static constexpr float NearPlane = 1;

    Projection(const CameraView& view, glm::vec2 screenSize);

    glm::vec2 ScreenSize() const { return _screenSize; }

    // Camera space: x right, y up, z the depth along the line of sight.
    glm::vec3 ToCamera(glm::vec3 world) const { return _turn * (world - _position) + Lift(world.y); }
    glm::vec3 DirectionToCamera(glm::vec3 direction) const { return _turn * direction + Lift(direction.y); }

    // Both need a depth beyond the near plane.
    float PixelsPerUnit(float depth) const { return _focalLength / depth; }
    glm::vec2 ToScreen(glm::vec3 camera) const {
        return _center + glm::vec2(camera.x, -camera.y) * PixelsPerUnit(camera.z);
    }

    // The point of the floor that shows there; none above the horizon.
    std::optional<glm::vec3> FloorAt(glm::vec2 screen) const;
    // Whether any of a ball about a point in camera space is on the screen.
    bool Sees(glm::vec3 camera, float radius) const;

private:
    glm::vec3 Lift(float height) const { return {0, height * _lift, 0}; }

    glm::vec3 _position;
    glm::mat3 _turn;
    float _lift;
    glm::vec2 _screenSize;
    glm::vec2 _center;
    float _focalLength;
};

}  // namespace lf
