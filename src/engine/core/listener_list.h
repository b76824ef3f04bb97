#pragma once

#include <memory>
#include <vector>

#include "engine/core/subscription.h"

namespace lf::detail {

struct Listener {
    virtual ~Listener() = default;
    bool IsCallable() const { return isAdded || !gracePeriod.expired(); }

    bool isAdded = true;
    // While this lives, a removed listener still hears the walks that had begun before its removal.
    std::weak_ptr<const void> gracePeriod;
};

// The listeners of one signal or event type. A walk holds a snapshot, so listeners may add and remove listeners, or
// destroy the list itself. Taking a snapshot allocates nothing; a change during a walk copies the list.
class ListenerList {
public:
    using Entries = std::vector<std::shared_ptr<Listener>>;
    using Snapshot = std::shared_ptr<const Entries>;

    ListenerList() = default;
    ListenerList(ListenerList&&) = default;
    ListenerList& operator=(ListenerList&&) = default;

    Subscription Add(std::shared_ptr<Listener> listener);
    void Clear();
    std::size_t Count() const { return _state ? _state->entries->size() : 0; }
    // Null when there never was a listener.
    Snapshot Take() const { return _state ? _state->entries : nullptr; }

private:
    struct State {
        Entries& Edit();
        std::shared_ptr<Entries> entries = std::make_shared<Entries>();
    };
    std::shared_ptr<State> _state;
};

}  // namespace lf::detail
