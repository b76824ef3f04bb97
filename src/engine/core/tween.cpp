/*
 * Moves a value over time. Animate is a coroutine that computes the progress from the clock at
 * each update step, bends it with Ease and hands the result to a callback. Tween holds one such
 * task together with a closure that jumps to the end, and that closure being set is what counts as
 * playing.
 */
#include "engine/core/tween.h"

#include <QEasingCurve>
#include <array>

#include "engine/core/waits.h"

namespace lf {
namespace {

// With Yoyo, two loops go there and back and so end at From, while three end at To.
float EndOf(const Motion& motion) { return motion.Yoyo && motion.Loops % 2 == 0 ? motion.From : motion.To; }

// Qt lists four variants of each family after Linear, in the order of EEase, which has the first three of each.
QEasingCurve::Type ToQt(int ease) {
    // InOutQuad is 3 and stays 3; InCubic is 4 and becomes 1 + 1 * 4 + 0 = 5, stepping over Qt's
    // fourth Quad variant.
    return static_cast<QEasingCurve::Type>(ease == 0 ? 0 : 1 + (ease - 1) / 3 * 4 + (ease - 1) % 3);
}

}  // namespace

float Ease(EEase ease, float progress) {
    static const auto curves = [] {
        std::array<QEasingCurve, static_cast<int>(EEase::InOutBounce) + 1> all;
        for (int i = 0; i < std::ssize(all); ++i) all[i].setType(ToQt(i));
        return all;
    }();
    return static_cast<float>(curves[static_cast<int>(ease)].valueForProgress(progress));
}

Task<> Animate(Motion motion, std::function<void(float)> apply) {
    if (motion.Delay > 0) co_await Delay(motion.Delay, motion.Clock);
    const double start = Time::Now(motion.Clock);
    // Forever is -1 and puts this before the start, so the loop condition must test for Forever
    // first.
    const double end = start + static_cast<double>(motion.Duration) * motion.Loops;
    while (motion.Duration > 0 && (motion.Loops == Motion::Forever || !Time::HasReached(end, motion.Clock))) {
        double loop = 0;
        // After 2.5 s of a 2 s motion the quotient is 1.25: loop 1, progress 0.25, which Yoyo
        // mirrors to 0.75.
        auto progress = static_cast<float>(std::modf((Time::Now(motion.Clock) - start) / motion.Duration, &loop));
        if (motion.Yoyo && std::fmod(loop, 2) == 1) progress = 1 - progress;
        apply(Lerp(motion.From, motion.To, Ease(motion.Ease, progress)));
        co_await detail::StepAwaiter();
    }
    apply(EndOf(motion));
}

void Tween::Play(const Motion& motion, std::function<void(float)> apply, std::function<void()> onComplete) {
    Cancel();
    // Takes its copy of `apply` before Animate is given the original. At a natural end `apply`
    // receives the end value twice, from Animate and from here, so it must bear repetition.
    _finish = [apply, end = EndOf(motion), onComplete = std::move(onComplete)] {
        apply(end);
        if (onComplete) onComplete();
    };
    Task<> animation = Animate(motion, std::move(apply));
    if (animation.IsDone()) {
        animation.Result();
        // The first call of `apply` may already have cancelled this tween; then the animation is
        // dropped instead of stored.
        Complete();
    } else if (IsPlaying()) {
        _task = CompleteAfter(std::move(animation)).Logged();
    }
}

void Tween::Complete() {
    // Emptied, and the task cancelled, before the completion runs, so that the completion can
    // start a new motion in this slot without losing it.
    const auto finish = std::exchange(_finish, nullptr);
    _task.Cancel();
    if (finish) finish();
}

void Tween::Cancel() {
    _finish = nullptr;
    _task.Cancel();
}

Task<> Tween::CompleteAfter(Task<> animation) {
    co_await animation;
    Complete();
}

}  // namespace lf
