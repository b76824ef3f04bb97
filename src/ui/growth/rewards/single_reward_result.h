#pragma once

#include "ui/framework/screens/base_popup_view.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

class SingleRewardResultView : public BasePopupView {
public:
    DrawingItemSlot& Slot = Find<DrawingItemSlot>("Slot");
};

// Shows one received item in a small window.
class SingleRewardResultPresenter : public Presenter<SingleRewardResultView> {
public:
    struct OnRequestOpenSingleRewardResult {
        int ItemKey = 0;
        int ItemCount = 0;
    };

private:
    void OnInitialize() override;
    // A key that the inventory does not know leaves the slot as it was.
    void UpdateRewardSlot(int itemKey, int itemCount);
};

}  // namespace lf
