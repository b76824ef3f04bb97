#pragma once

#include "engine/canvas/pointer_area.h"

namespace lf {

// A value in a range: a progress bar or, when it is interactable, a slider that is dragged from left to right. The
// value is clamped whenever it or the range is set.
class Slider : public Selectable {
public:
    Signal<float> ValueChanged;

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a share of the range.
    float NormalizedValue() const;

    float MinValue() const;
    void SetMinValue(float min);
    float MaxValue() const;
    void SetMaxValue(float max);

protected:
    void OnPointerDown(Vec2 point) override;
    void OnDrag(Vec2 point) override;

private:
    void FollowPointer(Vec2 point);
};

}  // namespace lf
