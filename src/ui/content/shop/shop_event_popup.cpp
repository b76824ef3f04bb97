#include "ui/content/shop/shop_event_popup.h"

#include <fmt/format.h>

#include "ui/content/shop/shop_slot_binding.h"

namespace lf {

void ShopEventPopupPresenter::OnInitialize() {
    for (ShopItemSlot* slot : View().EventPackageSlots) {
        if (const ShopProduct* product = BindShopSlot(*this, *slot, EInactiveProducts::Shown)) {
            BindClaimRedDot(*this, *slot, *product, fmt::format("Event_Shop_Product_{}", product->Key()), "event_shop");
        }
    }
}

}  // namespace lf
