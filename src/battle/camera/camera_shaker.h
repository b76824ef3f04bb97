#pragma once

#include "contracts/camera_events.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace lf {

// Rattles its object's position on request, and puts it back afterwards.
class CameraShaker : public Component {
public:
    using OnRequestCameraShake = camera_events::OnRequestCameraShake;

    static void ShakeCamera() { TriggerEvent(OnRequestCameraShake{}); }

private:
    void OnEnable() override { WhileEnabled().Listen(this, &CameraShaker::Shake); }
    void OnDisable() override { _shake.Complete(); }
    void Shake(const OnRequestCameraShake& request);

    Tween _shake;
};

}  // namespace lf
