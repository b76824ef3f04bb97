#pragma once

#include <string>

#include "contracts/camera_types.h"

namespace lf::camera_events {

// The name is that of the camera which the picture moves to.
struct OnBlendStarted {
    std::string CameraName;
};

struct OnBlendCompleted {
    std::string CameraName;
};

// While the power-save screen is up, the game is silent and is seldom drawn.
struct OnRequestSetPowerSaveMode {
    bool State = false;
};

// A tab has come to cover the lower half of the screen, or has gone.
struct OnFieldCovered {
    bool IsCovered = false;
};

// How far the fight moves up meanwhile, as a share of the screen's height.
inline constexpr float CoveredFieldLift = 0.095f;

struct OnRequestCameraModeChange {
    ECameraMode CameraMode = ECameraMode::Normal;
};

struct OnRequestCameraZoomChange {
    ECameraZoom CameraZoom = ECameraZoom::Far;
};

struct OnRequestCameraShake {
    float Duration = 0.5f;
    float Strength = 1;
    int Vibrato = 10;
    float Randomness = 90;
};

}  // namespace lf::camera_events
