/*
 * Trails a focus point and a distance after their targets and builds the view from them. Being
 * enabled lists the camera with the brain and clears the tracking flag, so the first Track after
 * that jumps straight to its target.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_brain.h"

namespace lf {
namespace {

// What is followed has been teleported when it moves this far from the focus: the camera cuts instead of sweeping.
constexpr float CutDistance = 14;

}  // namespace

VirtualCamera::VirtualCamera(const Props& props)
    : Priority(props.value("priority", 0)),
      FollowOffset(props.value("followOffset", Vec3(0, 1, 0))),
      Distance(props.value("distance", 36.0f)),
      FieldOfView(props.value("fieldOfView", 40.0f)),
      ScreenY(props.value("screenY", 0.4f)),
      Damping(props.value("damping", 0.16f)),
      _shownDistance(Distance) {}

CameraView VirtualCamera::View() const {
    const Quat rotation = Object().Rotation();
    return {_focus - rotation * Forward * _shownDistance, rotation, FieldOfView, ScreenY};
}

void VirtualCamera::OnEnable() {
    _isTracking = false;
    CameraBrain::Candidates().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(CameraBrain::Candidates(), this); }

void VirtualCamera::Track(float seconds) {
    const Vec3 wanted = Follow ? Follow->Position() + FollowOffset : Object().Position();
    // The exchange comes first because || would otherwise skip it and leave the flag unset.
    const bool cuts = !std::exchange(_isTracking, true) || Damping <= 0 || glm::distance(wanted, _focus) > CutDistance;
    // With Damping 0.16, a step of 0.16 s closes about 63% of the gap, and two steps of 0.08 s
    // close just as much.
    const float share = cuts ? 1 : 1 - std::exp(-seconds / Damping);
    _focus = Lerp(_focus, wanted, share);
    _shownDistance = Lerp(_shownDistance, Distance, share);
}

}  // namespace lf
