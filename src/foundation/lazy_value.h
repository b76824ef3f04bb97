#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace lf {

// A value computed on first use, unless it is set before. An initializer that throws is tried again next time.
template <class T>
class LazyValue {
public:
    using InitializerDelegate = std::function<T()>;

    explicit LazyValue(InitializerDelegate initializer) : _initializer(std::move(initializer)) {}

    void ForceInit() {
        if (!_value) _value = _initializer();
    }
    T& Value() {
        ForceInit();
        return *_value;
    }
    // From then on the initializer is never called.
    void SetValue(T value) { _value = std::move(value); }

private:
    std::optional<T> _value;
    InitializerDelegate _initializer;
};

}  // namespace lf
