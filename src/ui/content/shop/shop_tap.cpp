#include "ui/content/shop/shop_tap.h"

#include <stdexcept>

#include <fmt/format.h>

#include "contracts/dialog_events.h"
#include "growth/inventory/inventory_system.h"
#include "ui/content/shop/shop_slot_binding.h"
#include "ui/hud/main/main_menu.h"

namespace lf {
namespace {

std::string_view PageRedDot(EShopItemType page) {
    switch (page) {
        case EShopItemType::Normal:
            return "shop_normal";
        case EShopItemType::Ads:
            return "shop_ads";
        case EShopItemType::Cash:
            return "shop_cash";
        case EShopItemType::Mileage:
            return "shop_mileage";
        case EShopItemType::Package:
            return "shop_package";
        case EShopItemType::Pass:
        case EShopItemType::Event:
            break;
    }
    throw std::out_of_range(fmt::format("TabID({})에 대한 레드닷 부모를 찾을 수 없습니다.", std::to_underlying(page)));
}

const Reactive<BigWrapper>& Held(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity(); }

}  // namespace

void ShopTapPresenter::OnInitialize() {
    AddDisposable(SubscribeToTextWithComma(Held(item_keys::Diamond), View().TextDia));
    AddDisposable(SubscribeToTextWithUnit(Held(item_keys::FreeCoin), View().TextCoin));
    AddDisposable(SubscribeToText(Held(item_keys::Mileage), View().TextMileage));

    for (ShopItemSlot* slot : View().Slots) {
        if (const ShopProduct* product = BindShopSlot(*this, *slot, EInactiveProducts::Hidden)) {
            BindClaimRedDot(*this, *slot, *product, fmt::format("shop_ads_{}", product->Key()),
                            PageRedDot(product->Peek().TabID));
        }
    }
    Listen<dialog_events::OnRequestShowShop>(
        [] { TriggerEvent(MainMenuPresenter::OnRequestOpenToggle(EMainTab::Shop)); });
}

}  // namespace lf
