#pragma once

#include "contracts/cutscene_events.h"
#include "engine/camera/virtual_camera.h"

namespace lf {

// Marks the virtual camera of one kind of cutscene.
class CutsceneCamera : public Component {
public:
    explicit CutsceneCamera(const Props& props) : _cutsceneType(EnumProp(props, "cutsceneType", ECutsceneType::None)) {}

    ECutsceneType CutsceneType() const { return _cutsceneType; }
    VirtualCamera& Camera() const { return Object().RequireComponent<VirtualCamera>(); }

private:
    ECutsceneType _cutsceneType;
};

}  // namespace lf
