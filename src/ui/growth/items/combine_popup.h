#pragma once

#include "contracts/item_types.h"
#include "ui/framework/screens/base_popup_view.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/items/combine_widgets.h"

namespace lf {

// An item, the next one of its line, and how many times to turn the one into the other.
class CombinePopupView : public BasePopupView {
public:
    Button& ButtonLeft = Find<Button>("Button_Left");
    Button& ButtonRight = Find<Button>("Button_Right");
    Button& ButtonCombine = Find<Button>("Button_Combine");
    LocalizationTextHelper& Guide = FindText("Text_Guide");
    CombineItemSlot& ItemSlot = Find<CombineItemSlot>("CombineItemSlot");
    CombineItemCountControl& CountControl = Find<CombineItemCountControl>("CountControl");
    UiParticles& SuccessPlayer = Find<UiParticles>("SuccessFX");
    UiParticles& FailedPlayer = Find<UiParticles>("FailedFX");
};

// Asks the inventory for the chosen number of combines, and shows how they went.
class CombinePopupPresenter : public Presenter<CombinePopupView> {
public:
    // The framework's binding; the popup's own Initialize(itemKey) below fills it for an item.
    using PresenterBase::Initialize;
    struct OnRequestOpenItemCombinePopup {
        int ItemKey = 0;
    };

private:
    void OnInitialize() override;
    void WireCountControl();
    void Open(const OnRequestOpenItemCombinePopup& request);
    void Initialize(int itemKey);
    void InitializeCombineItemCount();
    void UpdateCombineItemInformation(const BaseItem& item);
    void UpdateCombineItemCount(const BaseItem& item);
    void NextItem();
    void PrevItem();
    void MoveTo(const BaseItem* item);
    void UpdateMinCombineItemCount();
    void UpdateMaxCombineItemCount();
    void UpdateAddCombineItemCount();
    void UpdateRemoveCombineItemCount();
    void UpdateSliderValue(float value);
    void SetCount(int count);
    void UpdateItemCount();
    void Combine();
    void OnClear();
    void PlayResult(bool isSuccess);

    // None and 0 while the popup is closed. Opened on the last item of a line, whose combines have nowhere to go, the
    // key stays 0 and the popup shows that item beside the one before it.
    EItemTypes _currentItemTypes = EItemTypes::None;
    int _currentItemKey = 0;
    int _currentCombineCount = 0;
    int _maxCurrentCombineCount = 0;
};

}  // namespace lf
