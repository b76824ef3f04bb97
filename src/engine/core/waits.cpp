/*
 * Lets coroutines wait for steps of the frame. A StepAwaiter puts itself into the list of its
 * step, and the engine calls ResumeAll for each step to continue what is listed there. The waits
 * for time, frames and conditions loop around that awaiter and check again after each resumption,
 * so they end only on a step, never between two.
 */
#include "engine/core/waits.h"

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace lf {

using detail::StepAwaiter;

struct StepAwaiter::Queues {
    // Each step has two lists that take turns: one is resumed while the other collects the new waits.
    struct Pair {
        std::array<std::vector<StepAwaiter*>, 2> lists;
        int collecting = 0;
    };

    // Awaiters can outlive the queues; cutting the link keeps their destructors from writing into
    // freed lists.
    ~Queues() {
        for (Pair& pair : steps) {
            for (StepAwaiter* waiter : pair.lists[pair.collecting]) {
                if (waiter) waiter->_queue = nullptr;
            }
        }
    }
    static Pair& Of(EFrameStep step) { return PerRun<Queues>().steps[static_cast<int>(step)]; }

    std::array<Pair, 3> steps;
};

StepAwaiter::~StepAwaiter() {
    // Blanks the entry instead of erasing it, as erasing would shift the indices that other
    // waiters remember and disturb a ResumeAll in progress.
    if (_queue) (*_queue)[_index] = nullptr;
}

void StepAwaiter::Enqueue(TaskState& task) {
    auto& pair = Queues::Of(_step);
    _task = &task;
    _queue = &pair.lists[pair.collecting];
    _index = _queue->size();
    _queue->push_back(this);
}

void StepAwaiter::ResumeAll(EFrameStep step) {
    auto& pair = Queues::Of(step);
    // Switches lists before resuming anyone. A task that waits again lands in the other list and
    // goes on at the next run; in the same list it would grow the vector under the loop.
    auto& due = pair.lists[std::exchange(pair.collecting, 1 - pair.collecting)];
    for (StepAwaiter* waiter : due) {
        if (!waiter) continue;
        waiter->_queue = nullptr;
        waiter->_task->Resume();
    }
    due.clear();
}

Task<> NextStep(EFrameStep step) { co_await StepAwaiter(step); }

Task<> NextFrame() { return DelayFrames(1); }

Task<> DelayFrames(int count) {
    // Counts frames, not resumptions: a wait of 1 begun in a fixed step of frame 7 is resumed by
    // the update of frame 7 too, but ends in frame 8.
    const auto due = Time::FrameCount() + count;
    while (Time::FrameCount() < due) co_await StepAwaiter();
}

Task<> Delay(double seconds, EClock clock) {
    const double due = Time::Now(clock) + seconds;
    do {
        co_await StepAwaiter();
    } while (!Time::HasReached(due, clock));
}

Task<> DelayReal(double seconds) { return Delay(seconds, EClock::Real); }

Task<> WaitUntil(std::function<bool()> condition, EFrameStep step) {
    while (!condition()) co_await StepAwaiter(step);
}

Task<> Every(double seconds, std::function<void()> action, EClock clock) {
    for (double due = Time::Now(clock) + seconds;;) {
        co_await StepAwaiter();
        // With a period of 1 s and `due` at 5, arriving at 5.02 makes the next one 6, while
        // arriving at 7.5 makes it 8.5.
        if (!Time::HasReached(due, clock)) continue;
        // Keeps the rhythm, but does not catch up on periods that a long frame has skipped.
        due = Time::HasReached(due + seconds, clock) ? Time::Now(clock) + seconds : due + seconds;
        Log::Guard("A timer failed", action);
    }
}

Task<> EveryFrame(std::function<void()> action) { return Every(0, std::move(action), EClock::Real); }

Task<> After(double seconds, std::function<void()> action, EClock clock) {
    co_await Delay(seconds, clock);
    action();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // The tasks advance on their own, so awaiting them in turn takes as long as the slowest, not
    // the sum.
    for (Task<>& task : tasks) co_await task;
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs something to wait for");
    while (true) {
        // If several have ended by the same step, the lowest index wins.
        for (int i = 0; i < std::ssize(tasks); ++i) {
            if (!tasks[i].IsDone()) continue;
            tasks[i].Result();
            // Parameters live as long as the handle, which is too long for the losers.
            tasks.clear();
            co_return i;
        }
        co_await StepAwaiter();
    }
}

}  // namespace lf
