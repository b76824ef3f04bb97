/*
 * Adds and removes listeners by copy on write, so that walks under way keep an unchanged list.
 */
#include "engine/core/listener_list.h"

namespace lf::detail {

ListenerList::Entries& ListenerList::State::Edit() {
    // A second owner means that a walk holds these entries.
    if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
    return *entries;
}

Subscription ListenerList::Add(std::shared_ptr<Listener> listener) {
    if (!_state) _state = std::make_shared<State>();
    _state->Edit().push_back(listener);
    // Weak references, so a handle kept for long keeps neither list nor listener alive.
    return Subscription([weakState = std::weak_ptr(_state), weakListener = std::weak_ptr(listener)] {
        const auto removed = weakListener.lock();
        if (!removed) return;
        // Tells walks whose snapshot still contains the listener.
        removed->isAdded = false;
        if (const auto state = weakState.lock()) std::erase(state->Edit(), removed);
    });
}

void ListenerList::Clear() {
    const auto state = std::exchange(_state, nullptr);
    if (!state) return;
    for (const auto& listener : *state->entries) listener->isAdded = false;
}

}  // namespace lf::detail
