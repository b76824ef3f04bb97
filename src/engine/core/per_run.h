#pragma once

namespace lf {

namespace detail {
template <class T>
inline T* PerRunSlot = nullptr;

void OnRunEnd(void (*destroy)());
void EndRun();
}  // namespace detail

// The one T of this run of the game: made on first use, destroyed with the Engine, newest first. It takes the place of
// static variables, so that a test can restart the game inside one process and find nothing left over.
template <class T>
T& PerRun() {
    if (!detail::PerRunSlot<T>) [[unlikely]] {
        detail::PerRunSlot<T> = new T();
        detail::OnRunEnd([] {
            delete detail::PerRunSlot<T>;
            detail::PerRunSlot<T> = nullptr;
        });
    }
    return *detail::PerRunSlot<T>;
}

}  // namespace lf
