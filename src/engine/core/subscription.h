#pragma once

#include <functional>
#include <utility>

namespace lf {

// Keeps something going (a listener, a binding, a held asset) until it is disposed, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::move_only_function<void()> onDispose) : _onDispose(std::move(onDispose)) {}
    Subscription(Subscription&& other) noexcept : _onDispose(std::exchange(other._onDispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription replaced(std::exchange(_onDispose, std::exchange(other._onDispose, nullptr)));
        return *this;
    }
    ~Subscription() { Dispose(); }

    // One handle that keeps any move-only things (subscriptions, tasks) alive together.
    template <class... Held>
    static Subscription Holding(Held... held) {
        return Subscription([... kept = std::move(held)] { ((void)kept, ...); });
    }

    void Dispose() {
        if (auto onDispose = std::exchange(_onDispose, nullptr)) onDispose();
    }
    explicit operator bool() const { return static_cast<bool>(_onDispose); }

private:
    std::move_only_function<void()> _onDispose;
};

}  // namespace lf
