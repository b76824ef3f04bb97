#include "foundation/cooldown_timer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr double PollSeconds = 0.1;

// A timer that is disposed or destroyed before it stops fails the wait, so that an awaiter never carries on as if it
// had stopped.
Task<> WaitForStopAsync(const CooldownTimer* timer, std::weak_ptr<const void> lifetime) {
    if (timer->IsStopped()) co_return;
    while (true) {
        if (lifetime.expired()) throw std::logic_error("The timer was disposed before it stopped");
        if (timer->IsStopped()) co_return;
        co_await NextStep(EFrameStep::Update);
    }
}

}  // namespace

float CooldownTimer::CurrentTimeRemain() const { return std::max(_duration - _totalElapsedTime, 0.0f); }

float CooldownTimer::CurrentTimeRatio() const {
    return _duration == 0 ? 1 : std::clamp(_totalElapsedTime / _duration, 0.0f, 1.0f);
}

Task<> CooldownTimer::WaitForStop() const { return WaitForStopAsync(this, _lifetime); }

void CooldownTimer::SetDuration(float duration) { _duration = std::max(duration, 0.0f); }

void CooldownTimer::SetSpeed(float speed) {
    if (_state == EState::Running) Accumulate();
    _speed = speed;
}

void CooldownTimer::Start() {
    if (_duration == 0) return;
    _state = EState::Running;
    ClearTime();
    std::erase_if(_runs, [](const Task<>& run) { return !run.IsRunning(); });
    _runs.push_back(StartAsync());
}

void CooldownTimer::Pause() {
    // Only running time counts, so pausing twice must not bank the pause.
    if (_state == EState::Running) Accumulate();
    _state = EState::Paused;
}

void CooldownTimer::Resume() {
    if (_state == EState::Running) return;
    _state = EState::Running;
    _startTime = Time::Now();
}

void CooldownTimer::ClearTime() {
    _accumulatedTime = 0;
    _totalElapsedTime = 0;
    _startTime = Time::Now();
}

void CooldownTimer::Dispose() {
    _runs.clear();
    _lifetime.reset();
}

// Start drops the outcome: a disposed timer fails its run at the first wait, after the first poll.
Task<> CooldownTimer::StartAsync() {
    while (!IsStopped()) {
        if (_state == EState::Running) {
            _totalElapsedTime = Elapsed();
            if (_totalElapsedTime >= _duration) co_return Stop();
        }
        if (!_lifetime) throw std::logic_error("A disposed timer cannot be started");
        co_await Delay(PollSeconds);
    }
}

float CooldownTimer::Elapsed() const {
    return _accumulatedTime + static_cast<float>(Time::Now() - _startTime) * _speed;
}

void CooldownTimer::Accumulate() {
    _accumulatedTime = Elapsed();
    _startTime = Time::Now();
}

}  // namespace lf
