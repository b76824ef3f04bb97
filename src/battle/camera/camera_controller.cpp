/*
 * Sets the pitch and heading of a virtual camera's object, and the camera's distance and vertical
 * screen position, in answer to events. Mode and zoom requests take effect at once, except that
 * the dynamic mode only records a heading. Update then eases the camera towards that heading, and
 * towards the lift asked for by a covered field. The camera's initial distance and screen position
 * are kept as the base for all later zooms and lifts.
 */
#include "battle/camera/camera_controller.h"

#include "battle/camera/character_player_camera.h"
#include "engine/camera/virtual_camera.h"

namespace lf {
namespace {

constexpr float OverheadAngle = 80;
// The dot product of two rotations below which they are about half a turn apart.
constexpr float HalfTurnApart = 0.1f;
// The dot product of two rotations above which they are the same.
constexpr float SameRotation = 0.999999f;
constexpr float LiftSpeed = 12;

}  // namespace

CameraController::CameraController(const Props& props)
    : _camera(Object().RequireComponent<VirtualCamera>()),
      _defaultAngle(props.value("defaultAngle", 45.0f)),
      _defaultDistance(_camera.Distance),
      _defaultScreenY(_camera.ScreenY),
      _zoomDistance(props.value("zoomDistance", 0.8f)),
      _superZoomDistance(props.value("superZoomDistance", 0.5f)),
      _rotateSpeed(props.value("rotateSpeed", 10.0f)) {
    Pitch(_defaultAngle);
}

void CameraController::OnEnable() {
    WhileEnabled().Listen<OnRequestCameraModeChange>(
        [this](const OnRequestCameraModeChange& request) { SwitchCameraMode(request.CameraMode); });
    WhileEnabled().Listen<OnRequestCameraZoomChange>(
        [this](const OnRequestCameraZoomChange& request) { SwitchCameraZoom(request.CameraZoom); });
    WhileEnabled().Listen<camera_events::OnFieldCovered>([this](const camera_events::OnFieldCovered& field) {
        _lift = field.IsCovered ? camera_events::CoveredFieldLift : 0;
    });
}

CharacterPlayerCamera* CameraController::PlayerCamera() const {
    return _camera.Follow ? _camera.Follow->GetComponent<CharacterPlayerCamera>() : nullptr;
}

void CameraController::Pitch(float degrees) { Object().SetRotation(FromEulerDegrees({degrees, 0, 0})); }

void CameraController::SwitchCameraMode(ECameraMode mode) {
    switch (mode) {
        case ECameraMode::Overhead:
            OverheadCameraMode();
            break;
        case ECameraMode::DynamicMode:
            DynamicCameraMode();
            break;
        case ECameraMode::Normal:
            NormalCameraMode();
            break;
        default:
            break;
    }
    // None is stored too, and since only DynamicMode turns the camera in Update, it freezes the
    // rotation where it is.
    _currentCameraMode = mode;
}

void CameraController::NormalCameraMode() {
    _currentCameraMode = ECameraMode::Normal;
    Pitch(_defaultAngle);
}

void CameraController::DynamicCameraMode() {
    _currentCameraMode = ECameraMode::DynamicMode;
    Pitch(_defaultAngle);
    LoadTarget();
}

void CameraController::OverheadCameraMode() {
    _currentCameraMode = ECameraMode::Overhead;
    Pitch(OverheadAngle);
}

void CameraController::SwitchCameraZoom(ECameraZoom cameraZoom) {
    switch (cameraZoom) {
        case ECameraZoom::Far:
            _camera.Distance = _defaultDistance;
            break;
        case ECameraZoom::Middle:
            // Scaled from the default distance, so repeated requests do not add up: with the
            // default factors, 10 becomes 8 here and 5 for Near.
            _camera.Distance = _defaultDistance * _zoomDistance;
            break;
        case ECameraZoom::Near:
            _camera.Distance = _defaultDistance * _superZoomDistance;
            break;
        default:
            // Thrown before anything is changed, so the distance and the recorded zoom stay as
            // they were.
            throw std::invalid_argument("cameraZoom must be Far, Middle or Near");
    }
    _currentCameraZoom = cameraZoom;
}

void CameraController::LoadTarget() {
    const CharacterPlayerCamera* hero = PlayerCamera();
    const SceneObject* target = hero ? hero->CharacterTarget() : nullptr;
    if (!target) return;
    const Vec3 toTarget = target->Position() - hero->Object().Position();
    // Only the heading counts, measured from the z axis: an offset of (1, 3, 0) gives atan2(1, 0),
    // which is 90 degrees whatever the height.
    _targetRotation = glm::angleAxis(std::atan2(toTarget.x, toTarget.z), Up);
}

// Every frame rather than every physics step, or the picture would turn in jerks.
void CameraController::Update() {
    // The cap at 1 keeps a long frame from overshooting. At speed 12, a frame of 1/60 s covers a
    // fifth of the gap, and one of 1/12 s or longer covers it all.
    _camera.ScreenY = Lerp(_camera.ScreenY, _defaultScreenY - _lift, std::min(Time::DeltaTime() * LiftSpeed, 1.0f));
    if (_currentCameraMode == ECameraMode::DynamicMode) TurnToTarget();
}

void CameraController::TurnToTarget() {
    LoadTarget();

    const Quat current = Object().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const bool isStraightOn = std::abs(glm::dot(_targetRotation, NoRotation)) > SameRotation;
    // The dot product is the cosine of half the angle, so 0.1 stands for about 169 degrees. With
    // the target straight on and the camera turned further than that from it, the camera holds
    // still.
    if (isStraightOn && std::abs(glm::dot(current, NoRotation)) < HalfTurnApart) return;
    const Vec3 ahead = _targetRotation * Forward;
    const Quat desired = FromEulerDegrees({_defaultAngle, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
    // Each frame starts from the previous result, so it is normalized to keep rounding errors from
    // building up.
    Object().SetRotation(
        glm::normalize(glm::slerp(current, desired, std::min(Time::DeltaTime() * _rotateSpeed, 1.0f))));
}

}  // namespace lf
