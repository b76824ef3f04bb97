#pragma once

#include <functional>
#include <typeindex>
#include <utility>

#include "engine/core/listener_list.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/core/waits.h"

// Typed events. An event is a plain struct; raising it calls the listeners of its type, newest first, over a snapshot
// of the list. A listener that throws ends the raise, and the raiser gets the exception.
// To listen, use Scope::Listen.
namespace lf {

namespace detail {
struct EventListener : Listener {
    virtual void Hear(const void* event) = 0;
};

template <class Event, class Callback>
struct TypedEventListener final : EventListener {
    explicit TypedEventListener(Callback function) : callback(std::move(function)) {}
    void Hear(const void* event) override {
        if constexpr (std::invocable<Callback&, const Event&>) {
            callback(*static_cast<const Event*>(event));
        } else {
            callback();
        }
    }
    Callback callback;
};

// Keeps count of all channels of a run.
struct EventChannelBase : ListenerList {
    EventChannelBase();
};
template <class Event>
struct EventChannel : EventChannelBase {};

void Raise(const ListenerList& listeners, const void* event);
Task<> RaiseAsync(const ListenerList& listeners, const void* event);
Task<> WaitForEvent(std::type_index type, EFrameStep step);
}  // namespace detail

namespace EventBus {

// The callback takes the event or nothing. Once the handle is gone it is never called again, unless `gracePeriod` is
// still alive: then it hears the raises that were already under way.
template <class Event, class Callback>
Subscription Listen(Callback callback, std::weak_ptr<const void> gracePeriod = {}) {
    auto listener = std::make_shared<detail::TypedEventListener<Event, Callback>>(std::move(callback));
    listener->gracePeriod = std::move(gracePeriod);
    return PerRun<detail::EventChannel<Event>>().Add(std::move(listener));
}

// Calls the listeners without publishing the type on EventTrigger::OnEventTriggered.
template <class Event>
void Raise(const Event& event) {
    detail::Raise(PerRun<detail::EventChannel<Event>>(), &event);
}

template <class Event>
std::size_t ListenerCount() {
    return PerRun<detail::EventChannel<Event>>().Count();
}

// Of all event types together, for finding leaks.
std::size_t TotalListenerCount();

}  // namespace EventBus

namespace EventTrigger {
// Publishes the type of every event just before its listeners are called.
Signal<std::type_index>& OnEventTriggered();

// Publishes the type, then calls the listeners.
template <class Event>
void Do(const Event& event) {
    OnEventTriggered().Emit(typeid(Event));
    EventBus::Raise(event);
}

// Publishes the type, then calls the listeners, giving the frame back whenever they have used it up.
template <class Event>
Task<> DoAsync(Event event) {
    OnEventTriggered().Emit(typeid(Event));
    co_await detail::RaiseAsync(PerRun<detail::EventChannel<Event>>(), &event);
}
}  // namespace EventTrigger

template <class Event>
void TriggerEvent(const Event& event) {
    EventTrigger::Do(event);
}

// Like TriggerEvent, but gives the frame back whenever the listeners have used it up.
template <class Event>
Task<> TriggerEventAsync(Event event) {
    return EventTrigger::DoAsync(std::move(event));
}

namespace TaskUtils {
// Watches from the moment of the call, so it can be started before a request and awaited after it.
template <class Event>
Task<> WaitForEvent(EFrameStep step = EFrameStep::Update) {
    return detail::WaitForEvent(typeid(Event), step);
}
}  // namespace TaskUtils

}  // namespace lf
