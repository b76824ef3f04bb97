#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace lf {

// Base of everything that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    // Expires when this object is gone.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    ~Referable() = default;
    void ExpireRefs() { _lifetime.reset(); }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

// A pointer that turns null when its target is destroyed. Use it for whatever is remembered past the current frame,
// unless the target is sure to live as long as the holder (a part of the same object or layout).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifetime = target->Lifetime();
    }
    Ref(T& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_lifetime.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_lifetime.expired()) throw std::logic_error("Use of a reference to a destroyed or missing object");
        return *_target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace lf
