#pragma once

#include "engine/canvas/slider.h"
#include "ui/growth/slots/inventory_item_slot.h"

namespace lf {

class BaseItem;
class BigWrapper;

// Chooses how many combines to make. It holds no rules: the popup wires its slider and buttons.
class CombineItemCountControl : public Widget {
public:
    Slider& CountSlider = Find<Slider>("Slider");
    LocalizationTextHelper& Text_Percentage = FindText("Text_Percentage");
    Button& ButtonMin = Find<Button>("Button_Min");
    Button& ButtonMinus01 = Find<Button>("Button_Minus01");
    Button& ButtonAdd01 = Find<Button>("Button_Add01");
    Button& ButtonMax = Find<Button>("Button_Max");

    // From 0 to `maxCount`, standing at the end. With nothing to choose the slider is full and the texts read 0.
    void InitializeSliderValue(int maxCount);
    void SetSliderValue(int count);
    void SetButtonInsteractable(bool state);

private:
    LocalizationTextHelper& _textCombineCount = FindText("Text_CombineCount");
    LocalizationTextHelper& _textCountMin = FindText("Text_CountMin");
    LocalizationTextHelper& _textCountMax = FindText("Text_CountMax");
};

// The item that a combine uses up beside the one that it makes, each with its stock and the change to it.
class CombineItemSlot : public Widget {
public:
    void SetCurrentItemInfomation(const BaseItem& item, const BigWrapper& removeCount);
    void SetNextItemInfomation(const BaseItem& item, int addCount);

private:
    InventoryItemSlot& _current = Find<InventoryItemSlot>("Current");
    InventoryItemSlot& _next = Find<InventoryItemSlot>("Next");
};

}  // namespace lf
