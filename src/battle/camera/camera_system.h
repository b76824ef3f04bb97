#pragma once

#include <string>
#include <vector>

#include "contracts/camera_events.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/singleton.h"

namespace lf {

class CameraNoiseShaker;
class VirtualCamera;

// Sets the scene's cameras on the hero, announces the blends between them, and switches shakes and power-save mode.
class CameraSystem : public Singleton<CameraSystem> {
public:
    using OnBlendStarted = camera_events::OnBlendStarted;
    using OnBlendCompleted = camera_events::OnBlendCompleted;
    using OnRequestSetPowerSaveMode = camera_events::OnRequestSetPowerSaveMode;

    bool IsPowerSaveMode() const { return _isPowerSaveMode; }
    // Follows the vibration setting.
    void SetEnableCameraShaker(bool state);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetPowerSaveMode(bool state);

    OrderedMap<std::string, Ref<VirtualCamera>> _mainCameras;
    std::vector<Ref<CameraNoiseShaker>> _shakers;
    bool _isBlendingPrev = false;
    bool _isPowerSaveMode = false;
};

}  // namespace lf
