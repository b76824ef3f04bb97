/*
 * Keeps a whole number between two limits and lets up to five optional buttons change it. A button
 * press goes through SetValue, which clamps the number, writes it to the label and only then emits
 * OnValueChanged. Moving a limit pulls both the value and the reset value inside the new range.
 */
#include "ui/framework/controls/stepper.h"

#include "ui/framework/screens/reactive_utils.h"

namespace lf {

Stepper::Stepper(const Props& props)
    : _value(props.value("value", 0)),
      _resetValue(props.value("resetValue", 0)),
      _min(props.value("min", 0)),
      _max(props.value("max", 10)),
      _step(props.value("step", 1)) {}

void Stepper::Awake() {
    const auto onHold = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = FindOptional<Button>(name)) {
            Life().Add(OnLongPressAsObservable(*button, LongPressCooldownMs, std::move(action)));
        }
    };
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = FindOptional<Button>(name)) Life().Observe(button->Clicked, std::move(action));
    };
    onHold("Button_Down", [this] { SetValue(_value - _step); });
    onHold("Button_Up", [this] { SetValue(_value + _step); });
    onClick("Button_Reset", [this] { ResetValue(); });
    onClick("Button_Min", [this] { SetValue(_min); });
    onClick("Button_Max", [this] { SetValue(_max); });
}

void Stepper::SetValue(int value) {
    if (value == _value) return;
    SetValueWithoutNotify(value);
    OnValueChanged.Emit(_value);
}

void Stepper::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
    _valueText.SetText(std::to_string(_value));
}

void Stepper::SetMin(int min) {
    _min = min;
    FitToRange();
}

void Stepper::SetMax(int max) {
    _max = max;
    FitToRange();
}

void Stepper::SetMinMax(int min, int max) {
    // Going from 0 to 10 at 5 to a range of 20 to 30, the minimum first passes the old maximum and
    // the value becomes 20. The new maximum then leaves it alone, so 20 is announced once.
    SetMin(min);
    SetMax(max);
}

void Stepper::Setup(int resetValue, int min, int max) {
    _min = min;
    _max = max;
    SetValueWithoutNotify(resetValue);
    // Taken after clamping: in a range of 0 to 10, a reset value of 50 is kept as 10.
    _resetValue = _value;
    OnValueChanged.Emit(_value);
}

// Not std::clamp: the range is upside down while it is being moved, and for a player who can afford nothing.
int Stepper::Clamp(int value) const { return value < _min ? _min : std::min(value, _max); }

void Stepper::FitToRange() {
    // Clamped before the call, because SetValue returns at once when given the present value and
    // would leave it out of range.
    SetValue(Clamp(_value));
    _resetValue = Clamp(_resetValue);
}

}  // namespace lf
