/*
 * Puts the numbers of a combine on screen and decides none of them. InitializeSliderValue sets the
 * slider's range and stands it at the end, and SetSliderValue moves it afterwards. Both write the
 * value without notifying and so update the count text themselves.
 */
#include "ui/growth/items/combine_widgets.h"

#include <algorithm>

#include "growth/inventory/base_item.h"

namespace lf {
namespace {

void ShowSide(InventoryItemSlot& side, const BaseItem& item, const BigWrapper& change) {
    side.SetItem(item.Key());
    side.Name->SetLocalizeID(item.Peek().Name);
    side.Count->SetFormat(item.Quantity().Value(), change);
}

}  // namespace

void CombineItemCountControl::InitializeSliderValue(int maxCount) {
    const int count = std::max(maxCount, 0);
    // The range is at least one wide: a maxCount of 0 or -3 gives a slider that stands at 1 of 1
    // while count stays 0.
    CountSlider.SetMaxValue(static_cast<float>(std::max(count, 1)));
    CountSlider.SetValueWithoutNotify(CountSlider.MaxValue());
    _textCombineCount.SetFormat(count);
    _textCountMin.SetFormat(0);
    _textCountMax.SetFormat(count);
}

void CombineItemCountControl::SetSliderValue(int count) {
    CountSlider.SetValueWithoutNotify(static_cast<float>(count));
    _textCombineCount.SetFormat(count);
}

void CombineItemCountControl::SetButtonInsteractable(bool state) {
    for (Button* button : {&ButtonMin, &ButtonMinus01, &ButtonAdd01, &ButtonMax}) button->SetInteractable(state);
}

void CombineItemSlot::SetCurrentItemInfomation(const BaseItem& item, const BigWrapper& removeCount) {
    ShowSide(_current, item, removeCount);
}

void CombineItemSlot::SetNextItemInfomation(const BaseItem& item, int addCount) { ShowSide(_next, item, addCount); }

}  // namespace lf
