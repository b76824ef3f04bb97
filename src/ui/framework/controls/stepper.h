#pragma once

#include "engine/canvas/button.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// A number within a range, with buttons that step it (repeating while held), reset it and jump to its ends.
class Stepper : public Widget {
public:
    explicit Stepper(const Props& props);

    Signal<int> OnValueChanged;

    int Value() const { return _value; }
    // Any value but the present one is clamped and announced, even if that brings it back to the present one.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void ResetValue() { SetValue(_resetValue); }

    int Min() const { return _min; }
    int Max() const { return _max; }
    int Step() const { return _step; }
    void SetMin(int min);
    void SetMax(int max);
    void SetStep(int step) { _step = step; }
    void SetMinMax(int min, int max);
    // Sets everything and announces the value once.
    void Setup(int resetValue, int min, int max);

private:
    void Awake() override;
    int Clamp(int value) const;
    void FitToRange();

    Label& _valueText = Find<Label>("Text_Value");
    int _value;
    int _resetValue;
    int _min;
    int _max;
    int _step;
};

}  // namespace lf
