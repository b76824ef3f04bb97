#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "contracts/net_error.h"
#include "engine/core/waits.h"
#include "foundation/result.h"

namespace lf {

template <class T = Unit>
using NetResult = IResult<T, NetError>;
// What every online operation gives: it ends on a later frame, and a failure is returned, never thrown.
template <class T = Unit>
using NetTask = Task<NetResult<T>>;

// What a request that has run out of time ends with.
struct OperationCanceledException : std::runtime_error {
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// The base of every client of an outside service. It runs one request at a time, answers at once when the device is
// offline, gives up after 15 s of game time, and turns whatever is thrown into a logged NetError.
class InternetService {
public:
    struct OnInternetError {
        NetError Code;
    };

    static bool IsConnected();

protected:
    InternetService();
    ~InternetService() = default;

    // The routine must not call Communicate on the same client: it would wait for itself.
    template <class T>
    NetTask<T> Communicate(std::function<NetTask<T>()> routine) {
        do {
            co_await NextStep();
        } while (!_request.expired());
        if (!IsConnected()) co_return Error{NetError::NoInternet()};

        const std::shared_ptr<Request> request = BeginRequest();
        try {
            NetTask<T> steps = routine();
            co_await WaitUntil([&] { return steps.IsDone() || request->HasTimedOut(); });
            if (!steps.IsDone()) throw OperationCanceledException();
            NetResult<T> result = steps.Result();
            if (result.IsError()) LogFailure(result.E());
            co_return result;
        } catch (const std::exception& failure) {
            co_return Error{LogFailure(ToNetError(failure))};
        }
    }

    // For a request that is over at once: no gate, no time-out and no log line.
    template <class T>
    NetResult<T> CommunicateWithoutTimeout(const std::function<NetResult<T>()>& routine) const {
        if (!IsConnected()) return Error{NetError::NoInternet()};
        try {
            return routine();
        } catch (const std::exception& failure) {
            return Error{ToNetError(failure)};
        }
    }

    // Inside a routine: a step that the time-out does not cut short, such as waiting for the player.
    template <class T>
    Task<T> WithoutTimeout(Task<T> step) {
        const std::shared_ptr<Request> request = _request.lock();
        request->IsBounded = false;
        const Subscription restore([request] { request->IsBounded = true; });
        co_return co_await step;
    }

    // By the exact type of the exception: one derived from a listed type is unknown.
    std::unordered_map<std::type_index, NetError> ExceptionToNetError;

private:
    struct Request {
        double Deadline = 0;
        bool IsBounded = true;

        bool HasTimedOut() const { return IsBounded && Time::HasReached(Deadline); }
    };

    std::shared_ptr<Request> BeginRequest();
    // Only while `failure` is being handled.
    NetError ToNetError(const std::exception& failure) const;
    static NetError LogFailure(NetError error);

    // The gate. The running task owns the request, so the gate opens however that task ends.
    std::weak_ptr<Request> _request;
};

}  // namespace lf
