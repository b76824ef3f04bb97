#pragma once

#include <concepts>
#include <utility>

#include "engine/core/signal.h"

namespace lf {

// A value that can be watched. Hand it out as `const Reactive<T>&` to let others watch but not set it.
template <class T>
class Reactive {
public:
    using Callback = typename Signal<T>::Callback;

    Reactive() = default;
    explicit Reactive(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    // Setting an equal value tells nobody.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) return;
        }
        SetAndForceNotify(std::move(value));
    }
    void SetAndForceNotify(T value) {
        _value = std::move(value);
        _changed.Emit(_value);
    }

    // Delivers the current value at once, then every change.
    Subscription Subscribe(Callback callback) const {
        Subscription subscription = _changed.Subscribe(callback);
        callback(_value);
        return subscription;
    }
    // The changes alone.
    const Signal<T>& Changed() const { return _changed; }

private:
    T _value{};
    Signal<T> _changed;
};

}  // namespace lf
