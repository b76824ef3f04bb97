/*
 * Ties subscriptions to presenters, formats numbers, and turns control input into callbacks or
 * awaitable results. A long press joins two scopes: the listeners start and clear the hold, and
 * the hold runs the repeating pulse. The text and slider watchers poll instead, and carry the last
 * state they saw from one poll to the next.
 */
#include "ui/framework/screens/reactive_utils.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace lf {
namespace {

constexpr double LongPressDelay = 0.7;

Task<> Repeat(double period, std::function<void()> onPulse) {
    // Both waits use the real clock, so a held control goes on pulsing while the game stands
    // still.
    co_await DelayReal(LongPressDelay);
    co_await Every(period, onPulse, EClock::Real);
}

// Members are destroyed in reverse order, so the listeners end before the hold they refer to.
struct LongPress {
    Scope Hold;
    Scope Listeners;
};

}  // namespace

void AddTo(Subscription disposable, IPresenter* presenter) {
    if (!disposable) throw std::invalid_argument("disposable");
    if (!presenter) throw std::invalid_argument("presenter");
    presenter->AddDisposable(std::move(disposable));
}

void AddTo(std::vector<Subscription> disposables, IPresenter* presenter) {
    if (!presenter) throw std::invalid_argument("presenter");
    for (Subscription& disposable : disposables) presenter->AddDisposable(std::move(disposable));
}

std::string ToCommaNumber(const BigWrapper& value) {
    std::string text = value.ToBigInteger().get_str();
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567. With a minus sign the
    // limit moves by one, so -123 gets no comma.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

Subscription OnLongPressAsObservable(Selectable& selectable, int cooldownMs, std::function<void()> onPulse) {
    // On the heap, because the callbacks keep a reference to Hold that must stay valid when
    // ownership moves into the subscription.
    auto press = std::make_unique<LongPress>();
    const auto pulse = [control = Ref<Selectable>(selectable), onPulse = std::move(onPulse)] {
        // Asked at every pulse, so a control that is disabled or destroyed during a hold falls
        // silent.
        if (control && control->AcceptsInteraction()) onPulse();
    };
    const auto endHold = [&hold = press->Hold] { hold.Clear(); };

    press->Listeners.Observe(selectable.Tapped, pulse);
    press->Listeners.Observe(selectable.PointerDown, [&hold = press->Hold, &selectable, cooldownMs, pulse] {
        // A second press without a release replaces the running hold, so pulses never double.
        hold.Clear();
        if (selectable.AcceptsInteraction()) hold.Run(Repeat(cooldownMs / 1000.0, pulse));
    });
    press->Listeners.Observe(selectable.PointerUp, endHold);
    press->Listeners.Observe(selectable.PointerExited, endHold);
    press->Listeners.Observe(selectable.Object().OnActiveInHierarchyChanged, endHold);
    return Subscription::Holding(std::move(press));
}

Task<> OnTextChanged(Label& label, double intervalSeconds, std::function<void(const std::string&)> onChanged) {
    return Every(intervalSeconds, [&label, onChanged, last = std::optional<std::string>()] mutable {
        const std::string text = label.Text();
        if (std::exchange(last, text) != text) onChanged(text);
    });
}

Task<> OnValueChangedToMax(Slider& slider, double intervalSeconds, std::function<void()> onFull) {
    return Every(intervalSeconds, [&slider, onFull, wasFull = false] mutable {
        const bool isFull = slider.Value() >= slider.MaxValue();
        if (!std::exchange(wasFull, isFull) && isFull) onFull();
    });
}

Task<int> TaskUtils::WaitForButtons(std::vector<Button*> buttons) {
    if (buttons.empty()) throw std::invalid_argument("There are no buttons to wait for");
    const Completion<int> clicked;
    Scope listeners;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        listeners.Observe(buttons[i]->Clicked, [clicked, i] { clicked.Set(i); });
    }
    co_return co_await clicked.Wait();
}

}  // namespace lf
