/*
 * Registers the two slot components, which the shop's views look up in their layouts, together
 * with the presenters of the shop's screens.
 */
#include "ui/content/shop/shop_components.h"

#include "ui/content/shop/ads_package_guide_popup.h"
#include "ui/content/shop/event_package_guide_popup.h"
#include "ui/content/shop/shop_event_popup.h"
#include "ui/content/shop/shop_tap.h"

namespace lf {

void RegisterShopScreens(ComponentRegistry& registry) {
    registry.Add<ShopItemSlot, ShopRewardItemSlot>();
    RegisterScreens<ShopTapPresenter, ShopEventPopupPresenter, AdsPackageGuidePopupPresenter,
                    EventPackageGuidePopupPresenter>(registry);
}

}  // namespace lf
