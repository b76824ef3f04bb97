#pragma once

#include <optional>

#include "contracts/dialog_events.h"
#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The shop tab: a page each for packages, goods, advertisement rewards, diamonds and the mileage exchange.
class ShopTapView : public BaseView {
public:
    LocalizationTextHelper& TextDia = FindText("Chip_Diamond/Text");
    LocalizationTextHelper& TextCoin = FindText("Chip_Coin/Text");
    LocalizationTextHelper& TextMileage = FindText("Chip_Mileage/Text");
    std::vector<ShopItemSlot*> Slots = FindAll<ShopItemSlot>();

    // The page of a kind of product; there is none for passes and events.
    Toggle* PageToggle(EShopItemType kind) const;
};

// Binds the tab's slots and currencies, and raises the tab, on the page that sells what was missing, for a player who
// was sent to the shop.
class ShopTapPresenter : public Presenter<ShopTapView> {
public:
    // The page where the item is the main reward of the most products, else the first page that has it among the
    // rewards of a product.
    std::optional<EShopItemType> PageSelling(int itemKey) const;

private:
    void OnInitialize() override;
    void ShowShop(const dialog_events::OnRequestShowShop& request);

    std::vector<const ShopDataField*> _shown;
};

}  // namespace lf
