#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/localization/localization_text_helper.h"
#include "app/presenters/presenter_contract.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/core/reactive.h"
#include "foundation/big_wrapper.h"

// Keeps elements in step with reactive values, and turns input into callbacks. A binding shows the current value at
// once and lasts as long as its subscription, which must not outlive the element.
namespace lf {

// Ties the subscription to the presenter: it ends when the presenter is released, newest first. An empty subscription
// or no presenter is a std::invalid_argument that names which.
void AddTo(Subscription disposable, IPresenter* presenter);
// The same for each of them, in order.
void AddTo(std::vector<Subscription> disposables, IPresenter* presenter);

// The integer part in groups of three: 1,234,567.
std::string ToCommaNumber(const BigWrapper& value);

namespace detail {
inline void ShowValue(Label& label, const std::string& text) { label.SetText(text); }
inline void ShowValue(LocalizationTextHelper& label, const std::string& text) { label.SetFormat(text); }

template <class T>
float ToSliderValue(const T& value) {
    if constexpr (std::same_as<T, BigWrapper>) {
        return value.ToF32();
    } else {
        return static_cast<float>(value);
    }
}
}  // namespace detail

// A Label shows the value; a LocalizationTextHelper takes it as its one argument.
template <class T, class Text>
Subscription SubscribeToText(const Reactive<T>& source, Text& text) {
    return source.Subscribe([&text](const T& value) { detail::ShowValue(text, ToText(value)); });
}
template <class T, class Text>
Subscription SubscribeToTextWithComma(const Reactive<T>& source, Text& text) {
    return source.Subscribe([&text](const T& value) { detail::ShowValue(text, ToCommaNumber(value)); });
}
template <class T, class Text>
Subscription SubscribeToTextWithUnit(const Reactive<T>& source, Text& text) {
    return source.Subscribe([&text](const T& value) { detail::ShowValue(text, BigWrapper(value).ToUnitString()); });
}

// Without `min` the range starts at 0; without `max` it ends where it did.
template <class T>
Subscription SubscribeToSlider(Slider& slider, const Reactive<T>* value, const std::type_identity_t<Reactive<T>>* min,
                               const std::type_identity_t<Reactive<T>>* max) {
    // The slider clamps its value, so the value is set again after every change of the range.
    const auto refresh = [&slider, value, min, max](const auto&...) {
        slider.SetMinValue(min ? detail::ToSliderValue(min->Value()) : 0);
        if (max) slider.SetMaxValue(detail::ToSliderValue(max->Value()));
        if (value) slider.SetValue(detail::ToSliderValue(value->Value()));
    };
    const auto follow = [&refresh](const Reactive<T>* source) {
        return source ? source->Changed().Subscribe(refresh) : Subscription();
    };
    refresh();
    return Subscription::Holding(follow(value), follow(min), follow(max));
}

// Gives `onNext` the start value at once, before the source's own first delivery, then follows the source.
template <class Source, class T>
Subscription SubscribeAndStart(const Source& source, const T& startValue, typename Source::Callback onNext) {
    onNext(startValue);
    return source.Subscribe(std::move(onNext));
}

inline constexpr int LongPressCooldownMs = 100;

// One pulse for each click, and one every `cooldownMs` once the control has been held for 0.7 s.
Subscription OnLongPressAsObservable(Selectable& selectable, int cooldownMs, std::function<void()> onPulse);

// Polls the text, and reports it the first time and whenever it differs.
Task<> OnTextChanged(Label& label, double intervalSeconds, std::function<void(const std::string&)> onChanged);
// Polls the bar, and reports each time that it has become full.
Task<> OnValueChangedToMax(Slider& slider, double intervalSeconds, std::function<void()> onFull);

namespace TaskUtils {
// The index of the first button to be clicked. Throws std::invalid_argument when there is none to wait for.
Task<int> WaitForButtons(std::vector<Button*> buttons);
}  // namespace TaskUtils

}  // namespace lf
