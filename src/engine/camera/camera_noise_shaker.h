#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Asks the camera to tremble, fading out over the duration.
struct CameraShakeEvent {
    float Duration = 0.5f;
    float Amplitude = 2;
    float Frequency = 10;
};

// Plays CameraShakeEvents on the CameraBrain of its object. Disable it to keep the picture still.
class CameraNoiseShaker : public Component {
public:
    explicit CameraNoiseShaker(const Props& props = Props::object());

    // In the camera's own space.
    Vec3 Offset() const;

private:
    void OnEnable() override;
    void OnDisable() override { _shake.Duration = 0; }
    float Strength() const;

    float _unitsPerAmplitude;
    CameraShakeEvent _shake{.Duration = 0};
    double _startedAt = 0;
};

}  // namespace lf
