#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/singleton.h"

namespace lf {

// The scene's main camera: shows the virtual camera of highest priority, the newest among equals, and blends over
// "blendTime" seconds when that changes. Its own object's position is added to the view, so moving it shakes the
// picture.
class CameraBrain : public Singleton<CameraBrain> {
public:
    explicit CameraBrain(const Props& props = Props::object());

    CameraView View() const;
    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendElapsed < _blendTime; }

private:
    friend class VirtualCamera;

    static std::vector<VirtualCamera*>& Candidates();
    void LateUpdate() override;

    float _blendTime;
    float _blendElapsed;
    Ref<VirtualCamera> _active;
    CameraView _blendFrom;
    CameraView _view;
};

}  // namespace lf
