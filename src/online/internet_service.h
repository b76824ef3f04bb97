#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "contracts/net_error.h"
#include "engine/core/waits.h"
#include "foundation/result.h"
#include "online/cancellation_token.h"

namespace lf {

template <class T = Unit>
using NetResult = IResult<T, NetError>;
// What every online operation gives: it ends on a later frame, and a failure is returned, never thrown.
template <class T = Unit>
using NetTask = Task<NetResult<T>>;

// The base of every client of an outside service. It runs one request at a time, answers at once when the device is
// offline, and turns whatever is thrown into a logged NetError. Each request has a time-out of 15 s of game time,
// which ends every outside call that the client awaits under CurrentTimeoutToken; an await without it is not bounded.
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
        } while (!_timeoutTokenSource.expired());
        if (!IsConnected()) co_return Error{NetError::NoInternet()};

        // The running task owns the source, so the gate opens however that task ends.
        const std::shared_ptr<CancellationTokenSource> timeout = TimeoutTokenSource();
        _timeoutTokenSource = timeout;
        SetCurrentTimeoutToken(timeout->Token());
        try {
            NetResult<T> result = co_await routine();
            EndRequest();
            if (result.IsError()) LogFailure(result.E());
            co_return result;
        } catch (const std::exception& failure) {
            EndRequest();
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

    // A fresh time-out at every read, which cancels itself after _timeoutTimeSpan of game time.
    std::shared_ptr<CancellationTokenSource> TimeoutTokenSource() const {
        return std::make_shared<CancellationTokenSource>(_timeoutTimeSpan);
    }
    // The token of the request in flight, for the outside calls that the routine awaits; the none token while the
    // client is idle.
    CancellationToken CurrentTimeoutToken() const {
        return _timeoutTokenSource.expired() ? CancellationToken::None() : _currentTimeoutToken;
    }
    void SetCurrentTimeoutToken(CancellationToken token) { _currentTimeoutToken = std::move(token); }

    // By the exact type of the exception: one derived from a listed type is unknown.
    std::unordered_map<std::type_index, NetError> ExceptionToNetError;

private:
    void EndRequest() {
        _timeoutTokenSource.reset();
        SetCurrentTimeoutToken(CancellationToken::None());
    }
    // Only while `failure` is being handled.
    NetError ToNetError(const std::exception& failure) const;
    static NetError LogFailure(NetError error);

    double _timeoutTimeSpan;
    // The time-out of the request in flight, and so the one-request gate: empty while the client is idle.
    std::weak_ptr<CancellationTokenSource> _timeoutTokenSource;
    CancellationToken _currentTimeoutToken;
};

}  // namespace lf
