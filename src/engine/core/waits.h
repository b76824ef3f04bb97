#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace lf {

// The steps of a frame, in their order. Waiting tasks go on just before the components' callbacks of that step.
enum class EFrameStep { FixedUpdate, Update, LateUpdate };

// The next run of a step, which may still be in this frame.
Task<> NextStep(EFrameStep step = EFrameStep::Update);
// The update step of a later frame.
Task<> NextFrame();
Task<> DelayFrames(int count);
// Never ends inside the call. Delay follows the time scale, DelayReal does not.
Task<> Delay(double seconds, EClock clock = EClock::Game);
Task<> DelayReal(double seconds);
// Looks at once, then at every run of the step.
Task<> WaitUntil(std::function<bool()> condition, EFrameStep step = EFrameStep::Update);

// Calls `action` each time `seconds` have passed, the first time after one period. Never ends; a failing action is
// logged.
Task<> Every(double seconds, std::function<void()> action, EClock clock = EClock::Game);
Task<> EveryFrame(std::function<void()> action);
Task<> After(double seconds, std::function<void()> action, EClock clock = EClock::Game);

Task<> WhenAll(std::vector<Task<>> tasks);
// The index of the first task to end; the others are cancelled.
Task<int> WhenAny(std::vector<Task<>> tasks);

// For WhenAll(Tasks(a, b)), as a braced list cannot move.
template <class... Each>
std::vector<Task<>> Tasks(Each... each) {
    std::vector<Task<>> tasks;
    (tasks.push_back(std::move(each)), ...);
    return tasks;
}

// Ends at the first update step after the signal's next emission.
template <class... Args>
Task<> WaitForSignal(const Signal<Args...>& signal) {
    bool wasEmitted = false;
    const Subscription subscription = signal.Subscribe([&wasEmitted](const Args&...) { wasEmitted = true; });
    co_await WaitUntil([&wasEmitted] { return wasEmitted; });
}

// Turns a callback into a wait. Copies share one result, so a copy in a callback may outlive the waiting task.
template <class T>
class Completion {
public:
    // Only the first value counts.
    void Set(T value) const {
        if (!*_result) _result->emplace(std::move(value));
    }
    Task<T> Wait() const { return WaitFor(_result); }

private:
    static Task<T> WaitFor(std::shared_ptr<std::optional<T>> result) {
        co_await WaitUntil([&result] { return result->has_value(); });
        co_return **result;
    }
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

namespace detail {
// Suspends the awaiting task until the next run of a step. Every other wait is a loop around this one.
class StepAwaiter : public std::suspend_always {
public:
    explicit StepAwaiter(EFrameStep step = EFrameStep::Update) : _step(step) {}
    StepAwaiter(const StepAwaiter&) = delete;
    ~StepAwaiter();

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Enqueue(task.promise());
    }
    static void ResumeAll(EFrameStep step);

private:
    struct Queues;
    void Enqueue(TaskState& task);

    EFrameStep _step;
    TaskState* _task = nullptr;
    std::vector<StepAwaiter*>* _queue = nullptr;
    std::size_t _index = 0;
};
}  // namespace detail

}  // namespace lf
