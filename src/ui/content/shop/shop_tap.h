#pragma once

#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The shop tab: a page each for packages, goods, advertisement rewards, diamonds and the mileage exchange.
class ShopTapView : public BaseView {
public:
    LocalizationTextHelper& TextDia = FindText("Chip_Diamond/Text");
    LocalizationTextHelper& TextCoin = FindText("Chip_Coin/Text");
    LocalizationTextHelper& TextMileage = FindText("Chip_Mileage/Text");
    std::vector<ShopItemSlot*> Slots = FindAll<ShopItemSlot>();
};

// Binds the tab's slots and currencies, and raises the tab for a player who was sent to the shop.
class ShopTapPresenter : public Presenter<ShopTapView> {
    void OnInitialize() override;
};

}  // namespace lf
