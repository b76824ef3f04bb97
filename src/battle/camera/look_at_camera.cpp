/*
 * Recomputes the rotation on every update from the object's position and the camera brain's
 * current view.
 */
#include "battle/camera/look_at_camera.h"

#include "engine/camera/camera_brain.h"

namespace lf {

void LookAtCamera::Update() {
    const Vec3 direction = Normalized(Object().Position() - CameraBrain::Instance().View().Position);
    // An object exactly at the camera's position has no direction to face, so it gets NoRotation.
    Object().SetRotation(direction == Vec3(0) ? NoRotation : glm::quatLookAtLH(direction, Up));
}

}  // namespace lf
