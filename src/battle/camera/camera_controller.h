#pragma once

#include "contracts/camera_events.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

class CharacterPlayerCamera;
class VirtualCamera;

// Gives the VirtualCamera on its object the player's choice of view and zoom. In the dynamic view the camera keeps
// turning to look over the hero's shoulder at his target. While a tab is open it keeps the fight above the tab.
class CameraController : public Component {
public:
    using OnRequestCameraModeChange = camera_events::OnRequestCameraModeChange;
    using OnRequestCameraZoomChange = camera_events::OnRequestCameraZoomChange;

    explicit CameraController(const Props& props);

    VirtualCamera& Camera() const { return _camera; }
    // Of what the camera follows; null until it follows the hero.
    CharacterPlayerCamera* PlayerCamera() const;
    ECameraMode Mode() const { return _currentCameraMode; }
    ECameraZoom Zoom() const { return _currentCameraZoom; }

    // None keeps the rotation.
    void SwitchCameraMode(ECameraMode mode);
    // Throws std::invalid_argument for None.
    void SwitchCameraZoom(ECameraZoom cameraZoom);
    void NormalCameraMode();
    void DynamicCameraMode();
    void OverheadCameraMode();
    // Takes the direction from the hero to his target. Without a target the last one stays.
    void LoadTarget();

private:
    void OnEnable() override;
    void Update() override;
    void TurnToTarget();
    void Pitch(float degrees);

    VirtualCamera& _camera;
    float _defaultAngle;
    float _defaultDistance;
    float _defaultScreenY;
    float _zoomDistance;
    float _superZoomDistance;
    float _rotateSpeed;
    // Which way the hero looks to his target, about the up axis.
    Quat _targetRotation = NoRotation;
    float _lift = 0;
    ECameraMode _currentCameraMode = ECameraMode::Normal;
    ECameraZoom _currentCameraZoom = ECameraZoom::Far;
};

}  // namespace lf
