#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace lf {

template <class T = void>
class Task;

namespace detail {

// The part of a coroutine's state that does not depend on its result.
struct TaskState {
    struct StartAtOnce : std::suspend_always {
        TaskState& task;
        void await_suspend(std::coroutine_handle<>) const { task.Resume(); }
    };

    TaskState();
    ~TaskState();
    StartAtOnce initial_suspend() { return {{}, *this}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    // Runs up to the next wait; if that ends the task, goes on with the task that awaits it.
    void Resume();
    // Destroys the coroutine: at once, or, when it is running just now, as soon as it has stopped.
    void Abandon();
    // Nobody will await this task, so its failure goes to the log.
    void LogFailureWhenDone();

    std::coroutine_handle<> handle;
    TaskState* awaiter = nullptr;
    std::exception_ptr failure;
    bool isAbandoned = false;
    bool logsFailure = false;
};

template <class T>
struct TaskPromise : TaskState {
    Task<T> get_return_object();
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskState {
    Task<> get_return_object();
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A coroutine on the frame loop. It runs at once up to its first wait, and lives exactly as long as this handle:
// dropping the handle cancels it, with all that it awaits, and runs the destructors of its locals. So either co_await
// a task, keep it in a member (assigning a new one cancels the old), or hand it to an owner with Scope::Run.
// A task may cancel itself; it then runs on to its next wait.
//
// Parameters must be taken by value. A lambda with captures must not be a coroutine, except one given to Scope::Run.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(promise_type& state) : _state(&state) {}
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (auto* replaced = std::exchange(_state, std::exchange(other._state, nullptr))) replaced->Abandon();
        return *this;
    }
    ~Task() { Cancel(); }

    void Cancel() {
        if (auto* state = std::exchange(_state, nullptr)) state->Abandon();
    }
    bool IsRunning() const { return _state && !_state->handle.done(); }
    bool IsDone() const { return _state && _state->handle.done(); }

    // Of a task that is done: its value, or its failure thrown again.
    T Result() {
        if (_state->failure) std::rethrow_exception(_state->failure);
        return _state->Take();
    }

    // For a task that is kept but never awaited: a failure is logged as an error instead of getting lost.
    Task Logged() && {
        if (_state) _state->LogFailureWhenDone();
        return std::move(*this);
    }

    // Awaiting takes the task over: the handle is empty afterwards.
    auto operator co_await() { return Awaiter{std::move(*this)}; }

private:
    struct Awaiter {
        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiter) {
            task._state->awaiter = &awaiter.promise();
        }
        T await_resume() { return task.Result(); }
        Task task;
    };

    promise_type* _state = nullptr;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(*this);
}

inline Task<> detail::TaskPromise<void>::get_return_object() {
    handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<>(*this);
}

// How many coroutines exist, for finding leaks.
int LiveTaskCount();

}  // namespace lf
