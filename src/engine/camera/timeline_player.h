#pragma once

#include "engine/animation/curve.h"
#include "engine/camera/virtual_camera.h"

namespace lf {

// A keyframed cutscene. For "duration" seconds it drives the VirtualCamera on its object, which should
// have a high priority, so that the brain blends to it and back. "x", "y", "z" (the focus, from the anchor),
// "pitch", "yaw" and "distance" are curves over seconds.
class TimelinePlayer : public Component {
public:
    explicit TimelinePlayer(const Props& props);

    // Starts over when it is playing.
    void Play(const Vec3& anchor = Vec3(0));
    void Stop();
    bool IsPlaying() const { return _camera.IsEnabled(); }
    float Duration() const { return _duration; }

private:
    void Update() override;
    void Apply();

    VirtualCamera& _camera;
    float _duration;
    Curve _x, _y, _z, _pitch, _yaw, _distance;
    Vec3 _anchor{0};
    float _time = 0;
};

}  // namespace lf
