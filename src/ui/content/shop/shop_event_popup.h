#pragma once

#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The list of event packages, opened from the event hub.
class ShopEventPopupView : public BasePopupView {
public:
    std::vector<ShopItemSlot*> EventPackageSlots = FindAll<ShopItemSlot>();
};

class ShopEventPopupPresenter : public Presenter<ShopEventPopupView> {
    void OnInitialize() override;
};

}  // namespace lf
