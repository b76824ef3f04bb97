/*
 * Plays prepared motions frame by frame. A MotionAnimation has its builders made in Awake, and
 * PlayOn hands one to a MotionHandle, whose task writes the property through WriteAt until the
 * passes are over. Playing out, cancelling and completing all go through End, which calls back to
 * Ended. A handle holds only a pointer to the builder, so the builder must stay in place while it
 * plays.
 */
#include "ui/framework/effects/motion_animation.h"

#include <cmath>

namespace lf {

void MotionBuilder::WriteAt(int pass, float progress) const {
    // On pass 1 of a Yoyo, progress 0.25 is read as 0.75.
    const bool isBackwards = LoopType == ELoopType::Yoyo && pass % 2 == 1;
    const float along = isBackwards ? 1 - progress : progress;
    float share = lf::Ease(Ease, along);
    if (Curve.size() >= 2) {
        const float place = along * static_cast<float>(Curve.size() - 1);
        // With three values, 0.75 gives place 1.5, halfway between the second and third. The cap
        // makes 1 the end of the last stretch, not a read past it.
        const std::size_t before = std::min(static_cast<std::size_t>(place), Curve.size() - 2);
        share = Lerp(Curve[before], Curve[before + 1], place - static_cast<float>(before));
    }
    if (LoopType == ELoopType::Incremental) share += static_cast<float>(pass);
    Write(share);
}

void MotionHandle::Play(const MotionBuilder& motion, std::function<void()> onEnd) {
    Cancel();
    _motion = &motion;
    _onEnd = std::move(onEnd);
    _task = Run().Logged();
}

void MotionHandle::Cancel() {
    if (!IsActive()) return;
    // Cancelled before End, since the callback may start a new motion on this handle, which would
    // otherwise be cancelled instead.
    _task.Cancel();
    End();
}

void MotionHandle::Complete() {
    if (!IsActive()) return;
    _task.Cancel();
    _motion->WriteAt(std::max(_motion->Loops, 1) - 1, 1);
    End();
}

Task<> MotionHandle::Run() {
    const MotionBuilder& motion = *_motion;
    const double start = Time::Now();
    const bool isEndless = motion.Loops == Motion::Forever;
    // A duration of 0 skips the loop, which would divide by it, and goes straight to the final
    // write.
    while (motion.Duration > 0 && (isEndless || !Time::HasReached(start + motion.Duration * motion.Loops))) {
        double pass = 0;
        // With a duration of 2, 2.5 seconds in is pass 1 at progress 0.25.
        const auto progress = static_cast<float>(std::modf((Time::Now() - start) / motion.Duration, &pass));
        motion.WriteAt(static_cast<int>(pass), progress);
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end, so it is written here. A Yoyo of two loops ends on
    // pass 1, back at its start.
    motion.WriteAt(std::max(motion.Loops, 1) - 1, 1);
    End();
}

void MotionHandle::End() {
    _motion = nullptr;
    // Both members are cleared before the call, so the callback sees the handle idle and may play
    // it again.
    if (auto onEnd = std::exchange(_onEnd, nullptr)) onEnd();
}

MotionAnimation::MotionAnimation(const Props& props)
    : _props(props),
      _isStartOnAwake(props.value("isStartOnAwake", false)),
      _isStartOnEnable(props.value("isStartOnEnable", false)),
      _ease(EnumProp(props, "ease", EEase::InOutQuad)),
      _curve(props.value("curve", std::vector<float>())),
      _duration(props.value("duration", 2.0f)),
      _loops(props.value("loops", 0)),
      _loopType(EnumProp(props, "loopType", ELoopType::Restart)) {}

MotionBuilder MotionAnimation::WithSettings(std::function<void(float)> write) const {
    MotionBuilder motion = WithLoop({.Write = std::move(write), .Duration = _duration});
    motion.Ease = _ease;
    motion.Curve = _curve;
    return motion;
}

MotionBuilder MotionAnimation::WithLoop(MotionBuilder motion) const {
    if (_loops != 0 && _loops != 1) {
        motion.Loops = _loops;
        motion.LoopType = _loopType;
    }
    return motion;
}

void MotionAnimation::PlayOn(MotionHandle& handle, const MotionBuilder& motion) {
    handle.Play(motion, [this] { Ended(); });
}

void MotionAnimation::Awake() {
    Prepare();
    // Play does nothing until this is set, so it comes after Prepare and before the first Play.
    _isAwaken = true;
    if (_isStartOnAwake) Play();
}

void MotionAnimation::OnEnable() {
    if (_isStartOnEnable) Play();
}

void MotionAnimation::OnDisable() {
    if (_isAwaken) Stop();
}

// Once the last of the component's motions has ended.
void MotionAnimation::Ended() {
    if (!IsActive() && _onEnd) _onEnd();
}

}  // namespace lf
