#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace lf {

// What an await that carries a cancelled token ends with.
struct OperationCanceledException : std::runtime_error {
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Carried by the awaits of a request: once its source has run out of time, they end with OperationCanceledException.
// The default token, the none token, never does.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return _deadline != nullptr; }
    bool IsCancellationRequested() const { return _deadline && Time::HasReached(*_deadline); }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const double> deadline) : _deadline(std::move(deadline)) {}

    std::shared_ptr<const double> _deadline;
};

// Cancels itself once `seconds` of game time have passed since it was made. While the game clock stands still, so
// does its count.
class CancellationTokenSource {
public:
    explicit CancellationTokenSource(double seconds)
        : _deadline(std::make_shared<const double>(Time::Now() + seconds)) {}

    CancellationToken Token() const { return CancellationToken(_deadline); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

private:
    std::shared_ptr<const double> _deadline;
};

// Awaits `call` under `token`: when the token is cancelled first, the call is dropped and OperationCanceledException
// is thrown.
template <class T>
Task<T> WithCancellation(Task<T> call, CancellationToken token) {
    co_await WaitUntil([&call, &token] { return call.IsDone() || token.IsCancellationRequested(); });
    if (!call.IsDone()) throw OperationCanceledException();
    co_return call.Result();
}

}  // namespace lf
