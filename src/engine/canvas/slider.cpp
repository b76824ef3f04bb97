/*
 * Keeps a number within a range and lets the pointer drag it. The state lives in the SliderItem,
 * and new values pass through SetValueWithoutNotify, which rounds and clamps them; SetValue wraps
 * it and compares before and after.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/rect_transform.h"

namespace lf {

float Slider::Value() const { return ItemAs<SliderItem>().Value; }

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: setting 12 on a slider already at its
    // maximum of 10 emits nothing.
    if (Value() != before) ValueChanged.Emit(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    auto& item = ItemAs<SliderItem>();
    // Min is applied last, so it wins while Min is above Max.
    const float clamped = std::max(item.Min, std::min(item.WholeNumbers ? std::round(value) : value, item.Max));
    Assign(item, &SliderItem::Value, clamped, &SliderItem::changed);
}

float Slider::NormalizedValue() const { return ItemAs<SliderItem>().Position(); }

float Slider::MinValue() const { return ItemAs<SliderItem>().Min; }

void Slider::SetMinValue(float min) {
    // Clamps the old value to the new range: with the value at 2, raising the minimum to 5 stores
    // 5 and emits it.
    if (Assign(ItemAs<SliderItem>(), &SliderItem::Min, min, &SliderItem::changed)) SetValue(Value());
}

float Slider::MaxValue() const { return ItemAs<SliderItem>().Max; }

void Slider::SetMaxValue(float max) {
    if (Assign(ItemAs<SliderItem>(), &SliderItem::Max, max, &SliderItem::changed)) SetValue(Value());
}

void Slider::OnPointerDown(Vec2 point) {
    Selectable::OnPointerDown(point);
    FollowPointer(point);
}

void Slider::OnDrag(Vec2 point) {
    Selectable::OnDrag(point);
    FollowPointer(point);
}

void Slider::FollowPointer(Vec2 point) {
    if (!AcceptsInteraction()) return;
    const Rect track = Rectangle().WorldRect();
    // On a track from x 100 to 300, a point at 150 is a share of 0.25, or 2 in a range of 0 to 8.
    // Points beyond the ends give values outside the range, which SetValue clamps.
    SetValue(std::lerp(MinValue(), MaxValue(), (point.x - track.Min.x) / track.Size().x));
}

}  // namespace lf
