#include "ui/content/shop/shop_tap.h"

#include <algorithm>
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

struct Page {
    EShopItemType Kind;
    std::string_view Toggle;
};

// In the order of the tab strip.
constexpr Page Pages[] = {{EShopItemType::Package, "Toggle_Packages"},
                          {EShopItemType::Ads, "Toggle_Ads"},
                          {EShopItemType::Normal, "Toggle_Goods"},
                          {EShopItemType::Cash, "Toggle_Cash"},
                          {EShopItemType::Mileage, "Toggle_Mileage"}};

const Reactive<BigWrapper>& Held(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity(); }

}  // namespace

Toggle* ShopTapView::PageToggle(EShopItemType kind) const {
    const auto page = std::ranges::find(Pages, kind, &Page::Kind);
    return page == std::end(Pages) ? nullptr : &Find<Toggle>(page->Toggle);
}

std::optional<EShopItemType> ShopTapPresenter::PageSelling(int itemKey) const {
    std::optional<EShopItemType> best;
    int bestCount = 0;
    for (const Page& page : Pages) {
        const auto onPage = [&](const ShopDataField* row) { return row->TabID == page.Kind; };
        const auto count = std::ranges::count_if(_shown, [&](const ShopDataField* row) {
            return onPage(row) && !row->Rewards.empty() && row->Rewards.front().first == itemKey;
        });
        if (count > bestCount) best = page.Kind, bestCount = static_cast<int>(count);
    }
    if (best) return best;
    for (const Page& page : Pages) {
        if (std::ranges::any_of(_shown, [&](const ShopDataField* row) {
                return row->TabID == page.Kind && row->Rewards.contains(itemKey);
            })) {
            return page.Kind;
        }
    }
    return std::nullopt;
}

void ShopTapPresenter::ShowShop(const dialog_events::OnRequestShowShop& request) {
    TriggerEvent(MainMenuPresenter::OnRequestOpenToggle(EMainTab::Shop));
    const auto page = PageSelling(request.MissingItem);
    if (Toggle* toggle = page ? View().PageToggle(*page) : nullptr) toggle->SetIsOn(true);
}

void ShopTapPresenter::OnInitialize() {
    AddTo(SubscribeToTextWithComma(Held(item_keys::Diamond), View().TextDia), this);
    AddTo(SubscribeToTextWithUnit(Held(item_keys::FreeCoin), View().TextCoin), this);
    AddTo(SubscribeToText(Held(item_keys::Mileage), View().TextMileage), this);

    for (ShopItemSlot* slot : View().Slots) {
        if (const ShopProduct* product = BindShopSlot(*this, *slot, EInactiveProducts::Hidden)) {
            _shown.push_back(&product->Peek());
            BindClaimRedDot(*this, *slot, *product, fmt::format("shop_ads_{}", product->Key()),
                            PageRedDot(product->Peek().TabID));
        }
    }
    Listen(&ShopTapPresenter::ShowShop);
}

}  // namespace lf
