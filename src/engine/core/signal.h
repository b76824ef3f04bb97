#pragma once

#include <functional>

#include "engine/core/listener_list.h"

namespace lf {

// A list of callbacks, called in the order in which they subscribed: a button's click, a stream of values.
// A callback that is removed during an Emit is not called; one that is added waits for the next.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Subscription Subscribe(Callback callback) const {
        return _listeners.Add(std::make_shared<Slot>(std::move(callback)));
    }

    void Emit(const Args&... args) const {
        const auto snapshot = _listeners.Take();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->isAdded) static_cast<Slot&>(*listener).callback(args...);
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
};

}  // namespace lf
