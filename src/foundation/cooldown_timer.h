#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace lf {

// The game's one countdown, in seconds of game time. It is polled every 100 ms, so its readings move in steps and
// cost nothing to take every frame. Stopped means done, or ready.
class CooldownTimer {
public:
    enum class EState { Running, Paused, Stopped };

    explicit CooldownTimer(float duration = 0) { SetDuration(duration); }
    CooldownTimer(const CooldownTimer&) = delete;

    EState State() const { return _state; }
    bool IsStopped() const { return _state == EState::Stopped; }
    float CurrentTime() const { return _totalElapsedTime; }
    float CurrentTimeRemain() const;
    // From 0 to 1; 1 for a timer without duration.
    float CurrentTimeRatio() const;
    float Speed() const { return _speed; }
    float Duration() const { return _duration; }
    // Fails (std::logic_error) when the timer is disposed or destroyed before it stops.
    Task<> WaitForStop() const;

    // Changes show at the next poll. A duration is never negative.
    void SetDuration(float duration);
    void AddDuration(float duration) { SetDuration(_duration + duration); }
    void PushTime(float time) { _accumulatedTime += time; }
    // The new rate counts from now on.
    void SetSpeed(float speed);

    // Counts from zero. Does nothing at all when the duration is 0. A disposed timer is left Running with its counts
    // reset, and nothing polls it. Starting a running timer adds a run: the earlier one goes on polling the same
    // timer, and both end when it stops.
    void Start();
    void Stop() { _state = EState::Stopped; }
    void Pause();
    void Resume();
    // Counts from zero again without changing the state.
    void ClearTime();
    // Ends the polling for good; the state and the readings stay as they are.
    void Dispose();

private:
    Task<> StartAsync();
    float Elapsed() const;
    void Accumulate();

    double _startTime = 0;  // A double, since a float clock turns coarse after a day of idling.
    float _accumulatedTime = 0;
    float _totalElapsedTime = 0;
    float _duration = 0;
    float _speed = 1;
    EState _state = EState::Stopped;
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
    std::vector<Task<>> _runs;
};

// What owners hand to screens, by reference.
using IReadonlyCooldownTimer = const CooldownTimer;

}  // namespace lf
