#pragma once

#include "engine/camera/projection.h"
#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// One way of looking at the field; the CameraBrain shows the enabled one of highest priority. It looks the way its
// object is turned, from Distance behind its focus: what it follows, trailed softly, or else its object's position.
class VirtualCamera : public Component {
public:
    explicit VirtualCamera(const Props& props = Props::object());

    CameraView View() const;

    int Priority;
    Ref<SceneObject> Follow;
    Vec3 FollowOffset;
    float Distance;
    float FieldOfView;
    float ScreenY;
    // About how many seconds the focus and the distance take to catch up.
    float Damping;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    Vec3 _focus{0};
    float _shownDistance;
    bool _isTracking = false;
};

}  // namespace lf
