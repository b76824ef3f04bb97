/*
 * Moves a virtual camera along authored curves for a set duration. Play and Stop switch the camera
 * on and off, and Apply places it for the current time. Curves are sampled in seconds, so an
 * evenly spaced list such as [0, 1, 0] is over after one second, however long the duration.
 */
#include "engine/camera/timeline_player.h"

#include "engine/core/time.h"

namespace lf {

TimelinePlayer::TimelinePlayer(const Props& props)
    : _camera(Object().RequireComponent<VirtualCamera>()),
      _duration(props.at("duration")),
      _x(props.value("x", Curve())),
      _y(props.value("y", Curve())),
      _z(props.value("z", Curve())),
      _pitch(props.value("pitch", Curve(45))),
      _yaw(props.value("yaw", Curve())),
      _distance(props.value("distance", Curve(_camera.Distance))) {
    _camera.Damping = 0;
    Stop();
}

void TimelinePlayer::Play(const Vec3& anchor) {
    _anchor = anchor;
    _time = 0;
    // Place the camera before enabling it, so that it does not start from where the last run
    // ended.
    Apply();
    _camera.SetEnabled(true);
}

void TimelinePlayer::Stop() { _camera.SetEnabled(false); }

void TimelinePlayer::Update() {
    if (!IsPlaying()) return;
    _time += Time::DeltaTime();
    Apply();
    if (_time >= _duration) Stop();
}

void TimelinePlayer::Apply() {
    Object().SetPosition(_anchor + Vec3(_x.Smooth(_time), _y.Smooth(_time), _z.Smooth(_time)));
    Object().SetRotation(FromEulerDegrees({_pitch.Smooth(_time), _yaw.Smooth(_time), 0}));
    _camera.Distance = _distance.Smooth(_time);
}

}  // namespace lf
