#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"

namespace lf {

// Owns tasks, listeners and subscriptions, and ends them together. As a member, declare it after what they use.
//
//     scope.Listen<OnUpdatedItem>([this](const OnUpdatedItem& event) { Refresh(event.ItemKey); });
//     scope.Observe(button.OnClick, [this] { Buy(); });
//     scope.Run(PlayIntro());
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { End(); }

    void Add(Subscription subscription);

    // The callback takes the event, or nothing.
    template <class Event, class Callback>
    void Listen(Callback callback) {
        Add(EventBus::Listen<Event>(std::move(callback), _lifetime));
    }
    // Listen(this, &InventorySystem::OnRequestAddItem)
    template <class Owner, class Base, class Event>
    void Listen(Owner* owner, void (Base::*handler)(const Event&)) {
        Listen<Event>([owner, handler](const Event& event) { (owner->*handler)(event); });
    }

    // Subscribes to a Signal or a Reactive. The callback takes the values, or nothing. A signal that calls removed
    // callbacks once more may do so while this scope lives.
    template <class Source, class Callback>
    void Observe(const Source& source, Callback callback) {
        if constexpr (std::convertible_to<Callback, typename Source::Callback>) {
            Add(Subscribe(source, std::move(callback)));
        } else {
            Add(Subscribe(source, [callback = std::move(callback)](const auto&...) mutable { callback(); }));
        }
    }

    // Lets a task run until it ends or the scope does. Its result is dropped and its failure logged.
    void Run(Task<> task);
    template <class T>
    void Run(Task<T> task) {
        Run([](Task<T> inner) -> Task<> { (void)co_await inner; }(std::move(task)));
    }
    // Runs a coroutine lambda and keeps its captures alive meanwhile.
    template <std::invocable Coroutine>
    void Run(Coroutine coroutine) {
        Run([](Coroutine kept) -> Task<> { (void)co_await kept(); }(std::move(coroutine)));
    }

    // Cancels the tasks, then disposes the rest, newest first. The scope can be filled again. Its owner lives on, so a
    // raise that is under way still reaches the listeners.
    void Clear();
    // Clears for good: no listener is called any more, and whatever is added later ends at once.
    void End();

private:
    template <class Source, class Callback>
    Subscription Subscribe(const Source& source, Callback callback) {
        if constexpr (requires { source.Subscribe(std::move(callback), _lifetime); }) {
            return source.Subscribe(std::move(callback), _lifetime);
        } else {
            return source.Subscribe(std::move(callback));
        }
    }

    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
    std::vector<Subscription> _subscriptions;
    std::vector<Task<>> _tasks;
};

}  // namespace lf
