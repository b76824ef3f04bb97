/*
 * Picks one of the enabled virtual cameras each frame and eases the view towards it when the
 * choice changes. LateUpdate stores the blended view; View adds the object's position and the
 * shake on each call, so neither leaks into a later blend.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_noise_shaker.h"
#include "engine/core/per_run.h"
#include "engine/core/tween.h"

namespace lf {
namespace {

struct EnabledCameras {
    std::vector<VirtualCamera*> All;
};

}  // namespace

// Starting with the blend time already elapsed means no blend is running at first.
CameraBrain::CameraBrain(const Props& props) : _blendTime(props.value("blendTime", 0.7f)), _blendElapsed(_blendTime) {}

std::vector<VirtualCamera*>& CameraBrain::Candidates() { return PerRun<EnabledCameras>().All; }

CameraView CameraBrain::View() const {
    CameraView view = _view;
    view.Position += Object().Position();
    if (const auto* shaker = Object().GetComponent<CameraNoiseShaker>()) {
        view.Position += view.Rotation * shaker->Offset();
    }
    return view;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Candidates()) {
        camera->Track(Time::DeltaTime());
        // With >=, the later of two equal cameras in the list wins.
        if (!best || camera->Priority >= best->Priority) best = camera;
    }
    if (!best) return;

    if (_active && best != _active.Get()) {
        // Starts from the view last worked out, so a change in the middle of a blend does not
        // jump.
        _blendFrom = _view;
        _blendElapsed = 0;
    }
    _active = best;
    _blendElapsed += Time::DeltaTime();
    _view = best->View();
    if (IsBlending()) _view = Mix(_blendFrom, _view, Ease(EEase::InOutSine, _blendElapsed / _blendTime));
}

}  // namespace lf
