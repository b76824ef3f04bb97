#pragma once

#include <functional>

#include "engine/core/waits.h"

namespace lf {

// Runs an action once things have been quiet for a while: each Poke starts the wait anew.
class Debouncer {
public:
    // `quiet` makes the wait, such as [] { return Delay(1); } or NextFrame.
    Debouncer(std::function<Task<>()> quiet, std::function<void()> action)
        : _quiet(std::move(quiet)), _action(std::move(action)) {}
    Debouncer(const Debouncer&) = delete;

    void Poke() {
        _isPending = true;
        _wait = WaitThenFlush().Logged();
    }
    // Runs a pending action now.
    void Flush() {
        if (std::exchange(_isPending, false)) _action();
    }
    void Cancel() { _isPending = false; }
    bool IsPending() const { return _isPending; }

private:
    Task<> WaitThenFlush() {
        co_await _quiet();
        Flush();
    }

    std::function<Task<>()> _quiet;
    std::function<void()> _action;
    bool _isPending = false;
    Task<> _wait;
};

}  // namespace lf
