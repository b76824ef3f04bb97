#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Moves a character over the floor, with the solid Collider on its object as its body, and keeps it on the map: a
// rectangle about the world's origin.
class CharacterController : public Component {
public:
    static constexpr float DefaultMapSide = 75;

    explicit CharacterController(const Props& props = Props::object());

    Collider& Body() const { return _body; }
    // Throws it along the floor; the heavier its body, the less.
    void Impact(const Vec3& direction, float force);
    void MovePosition(const Vec3& position);

    Vec2 MapSize;  // x, z
    // Units a second, while FreeMovement is on.
    Vec3 CurrentMovement{0};
    Vec3 CurrentDirection = Forward;
    bool FreeMovement = true;

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    Collider& _body;
    Vec3 _impact{0};
};

}  // namespace lf
