#pragma once

#include "engine/canvas/slider.h"
#include "ui/framework/screens/base_popup_view.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/slots/inventory_item_slot.h"

namespace lf {

class BaseItem;

// One kind of box, and how many of it to open.
class BoxUsePopupView : public BasePopupView {
public:
    InventoryItemSlot& ItemSlot = Find<InventoryItemSlot>("Item");
    Slider& CountSlider = Find<Slider>("Slider");
    LocalizationTextHelper& TextCounter = FindText("Text_Counter");
    LocalizationTextHelper& TextCountMax = FindText("Text_CountMax");
    Button& MinButton = Find<Button>("Button_Min");
    Button& MaxButton = Find<Button>("Button_Max");
    Button& CancleButton = Find<Button>("Button_Cancle");
    Button& UseButton = Find<Button>("Button_Use");
    Button& UseAutoButton = Find<Button>("Button_UseAuto");
};

// Opens the chosen number of boxes, or batch after batch until they are gone, the player cancels or the popup closes.
class BoxUsePopupPresenter : public Presenter<BoxUsePopupView> {
public:
    struct OnRequestShowPopup {
        int ItemKey = 0;
    };

private:
    void OnInitialize() override;
    void OnRelease() override { _autoUse.End(); }
    void Open(const OnRequestShowPopup& request);
    void Clear();
    // Shows the stock, and chooses as many as can be opened at once.
    void Refill();
    void OnBoxUsed(int itemKey);
    void OnUse();
    void OnUseAuto();
    Task<> RepeatUseAutoItem();
    // One batch, then a second's pause; false once there is nothing more to open or the player has cancelled.
    Task<bool> UseAutoItem();

    const BaseItem* _box = nullptr;
    // Set by a cancel in the reward popup, which ends the automatic use at its next batch.
    bool _isStopUse = false;
    Scope _autoUse;
};

}  // namespace lf
