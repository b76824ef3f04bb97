#include "ui/framework/effects/motion_animation.h"

namespace lf {

MotionAnimation::MotionAnimation(const Props& props, EStop stop)
    : _props(props),
      _stop(stop),
      _ease(EnumProp(props, "ease", EEase::InOutQuad)),
      _curve(props.value("curve", std::vector<float>())),
      _duration(props.value("duration", 2.0f)),
      _passes(props.value("loops", 0)),
      _loopType(EnumProp(props, "loopType", ELoopType::Restart)) {
    if (_passes == 0) _passes = 1;
}

void MotionAnimation::Awake() {
    _tracks = Prepare(_props);
    if (_props.value("isStartOnAwake", false)) Play();
}

void MotionAnimation::OnEnable() {
    if (_props.value("isStartOnEnable", false)) Play();
}

void MotionAnimation::Play() {
    if (HasWill() && !std::exchange(_isPlaying, true)) _task = Run().Logged();
}

void MotionAnimation::Stop() {
    if (!_isPlaying) return;
    _task.Cancel();
    if (_stop == EStop::AtTheEnd && _passes != Motion::Forever) Write(_passes - 1, 1);
    End();
}

Task<> MotionAnimation::Run() {
    const double start = Time::Now();
    while (_duration > 0 && (_passes == Motion::Forever || !Time::HasReached(start + _duration * _passes))) {
        double pass = 0;
        const auto progress = static_cast<float>(std::modf((Time::Now() - start) / _duration, &pass));
        Write(static_cast<int>(pass), progress);
        co_await NextFrame();
    }
    Write(std::max(_passes, 1) - 1, 1);
    End();
}

void MotionAnimation::End() {
    _isPlaying = false;
    if (_onEnd) _onEnd();
}

void MotionAnimation::Write(int pass, float progress) const {
    const bool isBackwards = _loopType == ELoopType::Yoyo && pass % 2 == 1;
    float share = Eased(isBackwards ? 1 - progress : progress);
    if (_loopType == ELoopType::Incremental) share += static_cast<float>(pass);
    for (const Track& track : _tracks) track(share);
}

float MotionAnimation::Eased(float progress) const {
    if (_curve.size() < 2) return Ease(_ease, progress);
    const float place = progress * static_cast<float>(_curve.size() - 1);
    const std::size_t before = std::min(static_cast<std::size_t>(place), _curve.size() - 2);
    return Lerp(_curve[before], _curve[before + 1], place - static_cast<float>(before));
}

}  // namespace lf
