#pragma once

#include "content/shop/shop_system.h"
#include "ui/content/shop/shop_slot_binding.h"

namespace lf {

// The list of event packages, opened from the event hub.
class ShopEventPopupView : public BasePopupView {
public:
    std::vector<ShopItemSlot*> EventPackageSlots = FindAll<ShopItemSlot>();

    // The pairs (product key, slot), in the order of the layout.
    std::vector<std::pair<int, ShopItemSlot*>> GetEventPackageSlots() const;
    // The first slot that names the product, if any.
    ShopItemSlot* GetEventPackageSlot(int key) const;
};

// Fills its slots each time it opens, and writes a slot again a frame after its product was bought while it is open.
// A free package's dot follows its product also while the popup is closed, so that a package claimed elsewhere stops
// calling at once.
class ShopEventPopupPresenter : public Presenter<ShopEventPopupView> {
    void OnInitialize() override;
    void FillSlot(int key, ShopItemSlot& slot);
    // Sets the dot of an updated product that has a slot here, from the product as it stands; the slot itself is
    // written again when the popup opens.
    void RefreshProductDot(int key);
    Task<> OnUpdateShopProduct(ShopSystem::OnUpdateShopProduct update);
};

}  // namespace lf
