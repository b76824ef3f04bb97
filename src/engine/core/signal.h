#pragma once

#include <functional>
#include <memory>

#include "engine/core/listener_list.h"

namespace lf {

// Whether a callback that is removed during an Emit is still called by that Emit.
enum class ERemovedDuringEmit {
    Skipped,
    // Called that once, if the owner that it named when it subscribed still lives: an Emit goes over the list as it
    // stood when it began.
    CalledOnce,
};

// A list of callbacks, called in the order in which they subscribed: a button's click, a stream of values.
// A callback that is removed during an Emit is not called, unless the signal says otherwise; one that is added waits
// for the next.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    explicit Signal(ERemovedDuringEmit removed) : _removed(removed) {}

    // `owner` matters only to a signal that calls removed callbacks once: while it lives, the callback hears the Emits
    // that had begun before its removal.
    Subscription Subscribe(Callback callback, std::weak_ptr<const void> owner = {}) const {
        auto slot = std::make_shared<Slot>(std::move(callback));
        if (_removed == ERemovedDuringEmit::CalledOnce) slot->gracePeriod = std::move(owner);
        return _listeners.Add(std::move(slot));
    }

    void Emit(const Args&... args) const {
        const auto snapshot = _listeners.Take();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->IsCallable()) static_cast<Slot&>(*listener).callback(args...);
        }
    }

    void RemoveAll() { _listeners.Clear(); }
    std::size_t Count() const { return _listeners.Count(); }

private:
    struct Slot : detail::Listener {
        explicit Slot(Callback function) : callback(std::move(function)) {}
        Callback callback;
    };
    mutable detail::ListenerList _listeners;
    ERemovedDuringEmit _removed = ERemovedDuringEmit::Skipped;
};

}  // namespace lf
