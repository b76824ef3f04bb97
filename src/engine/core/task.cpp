/*
 * Resume runs a coroutine to its next wait and, once it finishes, climbs the awaiter links to
 * continue whoever awaited it. Abandon may not free a frame that is still executing, so such
 * frames queue until Resume has come back out of them.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace lf {
namespace {

using detail::TaskState;

// Mirrors the native call stack, so it is empty between frames and belongs to no run.
struct CallStack {
    std::vector<TaskState*> running;
    std::vector<TaskState*> abandoned;
    int liveTasks = 0;
};
constinit CallStack stack;

// If A awaits B and B is running, this holds for both.
bool IsRunningOrAwaitsRunning(const TaskState* task) {
    return std::ranges::any_of(stack.running, [task](const TaskState* link) {
        while (link && link != task) link = link->awaiter;
        return link != nullptr;
    });
}

bool IsCancelled(const TaskState* task) {
    while (task && !task->isAbandoned) task = task->awaiter;
    return task != nullptr;
}

void DestroyAbandoned() {
    while (!stack.abandoned.empty()) {
        // Searched afresh each round, since destroying a frame runs destructors that may abandon
        // further tasks.
        const auto stopped = std::ranges::find_if_not(stack.abandoned, IsRunningOrAwaitsRunning);
        if (stopped == stack.abandoned.end()) return;
        const TaskState* task = *stopped;
        stack.abandoned.erase(stopped);
        task->handle.destroy();
    }
}

}  // namespace

TaskState::TaskState() { ++stack.liveTasks; }
TaskState::~TaskState() { --stack.liveTasks; }

void TaskState::Resume() {
    for (TaskState* task = this; task && !IsCancelled(task); task = task->awaiter) {
        stack.running.push_back(task);
        task->handle.resume();
        stack.running.pop_back();
        if (!task->handle.done()) break;
        if (task->failure && task->logsFailure) Log::Exception(task->failure, "A task failed");
    }
    DestroyAbandoned();
}

void TaskState::Abandon() {
    isAbandoned = true;
    if (IsRunningOrAwaitsRunning(this)) {
        // Cuts the link so that finishing does not wake the awaiter, which may be gone by then.
        awaiter = nullptr;
        stack.abandoned.push_back(this);
    } else {
        handle.destroy();
    }
}

void TaskState::LogFailureWhenDone() {
    // A task starts at once and may have failed before this call; later failures are logged by
    // Resume.
    if (!std::exchange(logsFailure, true) && failure) Log::Exception(failure, "A task failed");
}

int LiveTaskCount() { return stack.liveTasks; }

}  // namespace lf
