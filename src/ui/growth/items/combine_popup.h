#pragma once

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
    struct OnRequestOpenItemCombinePopup {
        int ItemKey = 0;
    };

private:
    void OnInitialize() override;
    void WireCountControl();
    void Open(const OnRequestOpenItemCombinePopup& request);
    void UpdateCombineItemInformation(const BaseItem* item);
    void SetCount(int count);
    void UpdateItemCount();
    void Combine();
    void PlayResult(bool isSuccess);

    // Null while the popup is closed, or was opened on the last item of a line, which has nothing to turn into.
    const BaseItem* _item = nullptr;
    int _currentCombineCount = 0;
    int _maxCurrentCombineCount = 0;
};

}  // namespace lf
