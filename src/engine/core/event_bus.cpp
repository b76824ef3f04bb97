/*
 * Delivers events to the listeners of their type, either at once or spread over several steps.
 * Each channel registers with the run's Bus when it is built, which makes the total count
 * possible. Both raises walk a snapshot backwards and ask each listener just before its call
 * whether it may still be called.
 */
#include "engine/core/event_bus.h"

#include <ranges>
#include <vector>

namespace lf {
namespace {

constexpr double FrameBudgetSeconds = 0.017;

struct Bus {
    Signal<std::type_index> triggered;
    std::vector<const detail::ListenerList*> channels;
    // The listeners' time since the last yield, shared by all asynchronous raises.
    double spentSeconds = 0;
};

void Call(detail::Listener& listener, const void* event) {
    // The cast relies on channels holding only EventListeners, which is what EventBus::Listen
    // adds.
    if (listener.IsCallable()) static_cast<detail::EventListener&>(listener).Hear(event);
}

}  // namespace

detail::EventChannelBase::EventChannelBase() { PerRun<Bus>().channels.push_back(this); }

void detail::Raise(const ListenerList& listeners, const void* event) {
    const auto snapshot = listeners.Take();
    if (!snapshot) return;
    // A listener removed by one called earlier in this walk is skipped, unless its grace period
    // still lives.
    for (const auto& listener : *snapshot | std::views::reverse) Call(*listener, event);
}

Task<> detail::RaiseAsync(const ListenerList& listeners, const void* event) {
    if (listeners.Count() == 0) co_return;
    // The coroutine holds the snapshot across its pauses, so listeners added meanwhile do not hear
    // this event.
    const auto snapshot = listeners.Take();
    double& spent = PerRun<Bus>().spentSeconds;
    spent = 0;
    for (const auto& listener : *snapshot | std::views::reverse) {
        // A listener that is gone costs no time, so no frame is given back for it.
        if (!listener->IsCallable()) continue;
        // Checked before a call, never during one: with three listeners of 10 ms each, the sum is
        // 20 ms before the third, so that one waits for the next step.
        if (spent >= FrameBudgetSeconds) {
            spent = 0;
            co_await NextStep();
        }
        const double start = Time::WorkSeconds();
        Call(*listener, event);
        spent += Time::WorkSeconds() - start;
    }
}

Task<> detail::WaitForEvent(std::type_index type, EFrameStep step) {
    bool wasRaised = false;
    // The subscription ends with this coroutine, so the captured reference to wasRaised does not
    // outlive it. Events sent by EventBus::Raise alone are not published here and do not end the
    // wait.
    const Subscription watch =
        EventTrigger::OnEventTriggered().Subscribe([&](std::type_index raised) { wasRaised |= raised == type; });
    co_await WaitUntil([&] { return wasRaised; }, step);
}

std::size_t EventBus::TotalListenerCount() {
    std::size_t total = 0;
    for (const auto* channel : PerRun<Bus>().channels) total += channel->Count();
    return total;
}

Signal<std::type_index>& EventTrigger::OnEventTriggered() { return PerRun<Bus>().triggered; }

}  // namespace lf
