/*
 * Sets up the scene's cameras to follow the player and then reports when the camera brain starts
 * or ends a blend. Awake gathers the cameras and shakers once, and needs the LevelManager to have
 * its player by then. Afterwards events drive the rest: the vibration setting switches the
 * shakers, and power-save requests change the screen and the sound.
 */
#include "battle/camera/camera_system.h"

#include "battle/camera/camera_controller.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise_shaker.h"
#include "engine/platform/application.h"
#include "engine/platform/audio.h"
#include "growth/profile/game_setting_system.h"
#include "kit/level_manager.h"

namespace lf {
namespace {

constexpr int SparePriority = -100;
constexpr int FrameRate = 60;
constexpr int PowerSaveDrawInterval = 6;

}  // namespace

void CameraSystem::Awake() {
    SceneObject& hero = LevelManager::Instance().Player().Object();
    for (CameraController* controller : Scenes::FindAll<CameraController>()) {
        VirtualCamera& camera = controller->Camera();
        // Read before this camera is added to the map, so only the first one found gets 0 and the
        // others get -100.
        camera.Priority = _mainCameras.empty() ? 0 : SparePriority;
        camera.Follow = hero;
        const std::string& name = camera.Object().Name();
        // A name already taken inserts nothing and yields false. Blend events carry just the name,
        // so it has to be unique.
        if (!_mainCameras.try_emplace(name, camera).second)
            throw std::invalid_argument("Two cameras are named " + name);
    }
    for (CameraNoiseShaker* shaker : Scenes::FindAll<CameraNoiseShaker>()) _shakers.emplace_back(shaker);
}

void CameraSystem::OnEnable() {
    WhileEnabled().Listen<GameSettingSystem::OnConfigureGameSetting>([this] {
        Life().Observe(GameSettingSystem::Instance().IsVibration, [this](bool isOn) { SetEnableCameraShaker(isOn); });
    });
    WhileEnabled().Listen<OnRequestSetPowerSaveMode>(
        [this](const OnRequestSetPowerSaveMode& request) { SetPowerSaveMode(request.State); });
}

// The power-save screen goes with the scene, and the next scene knows nothing of it.
void CameraSystem::OnDisable() {
    if (_isPowerSaveMode) SetPowerSaveMode(false);
}

void CameraSystem::Update() {
    const CameraBrain* brain = CameraBrain::TryGetInstance();
    // Passes only when the blending state has changed, so each change is announced once. Without
    // an active camera the stored state stays as it is, and the change is noticed on a later
    // frame.
    if (!brain || !brain->ActiveVirtualCamera() || brain->IsBlending() == _isBlendingPrev) return;

    _isBlendingPrev = brain->IsBlending();
    const std::string& name = brain->ActiveVirtualCamera()->Object().Name();
    if (_isBlendingPrev) {
        TriggerEvent(OnBlendStarted{name});
    } else {
        TriggerEvent(OnBlendCompleted{name});
    }
}

void CameraSystem::SetEnableCameraShaker(bool state) {
    for (const auto& shaker : _shakers) {
        // The shakers were gathered once in Awake, so each reference is tested before use.
        if (shaker) shaker->SetEnabled(state);
    }
}

void CameraSystem::SetPowerSaveMode(bool state) {
    _isPowerSaveMode = state;
    auto& screen = Application::Screen();
    if (state) screen.VerticalSyncCount = 0;
    // At the target of 60 frames a second, drawing every sixth one leaves 10 pictures a second.
    screen.DrawInterval = state ? PowerSaveDrawInterval : 1;
    screen.TargetFrameRate = FrameRate;
    Audio::SetMuted(state);
}

}  // namespace lf
