#pragma once

#include <functional>

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace lf {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(EEase, Linear,
    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

float Ease(EEase ease, float progress);

// How a value travels.
struct Motion {
    static constexpr int Forever = -1;

    float From = 0;
    float To = 1;
    float Duration = 0;
    EEase Ease = EEase::Linear;
    float Delay = 0;
    EClock Clock = EClock::Game;
    int Loops = 1;
    // Every second loop runs backwards.
    bool Yoyo = false;
};

// Hands `apply` the start value at once (after the delay, if there is one), then a value each frame, and the exact end
// value last. For a vector or a colour, run from 0 to 1 and Lerp.
Task<> Animate(Motion motion, std::function<void(float)> apply);

// A slot for one running motion, to be kept as a member of whatever it moves.
class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;

    // Cancels the motion that was playing.
    void Play(const Motion& motion, std::function<void(float)> apply, std::function<void()> onComplete = {});
    // Jumps to the end and runs the completion; does nothing when no motion is playing.
    void Complete();
    // Stops where it is, without the completion.
    void Cancel();
    bool IsPlaying() const { return static_cast<bool>(_finish); }

private:
    Task<> CompleteAfter(Task<> animation);

    std::function<void()> _finish;
    Task<> _task;
};

}  // namespace lf
