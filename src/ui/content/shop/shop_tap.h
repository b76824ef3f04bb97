#pragma once

#include <optional>

#include "content/shop/shop_system.h"
#include "contracts/dialog_events.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/content/shop/shop_slot_binding.h"

namespace lf {

// The shop tab: a page each for packages, goods, advertisement rewards, diamonds and the mileage exchange. Packages
// and diamonds are slots that name their products; goods, mileage goods and advertisement rewards are numbered by
// their place in the list.
class ShopTapView : public BaseView {
public:
    LocalizationTextHelper& TextDia = FindText("Chip_Diamond/Text");
    LocalizationTextHelper& TextCoin = FindText("Chip_Coin/Text");
    LocalizationTextHelper& TextMileage = FindText("Chip_Mileage/Text");
    std::vector<ShopItemSlot*> PackageSlots = FindAll<ShopItemSlot>("Page_Packages");
    std::vector<ShopItemSlot*> NormalSlots = FindAll<ShopItemSlot>("Page_Goods");
    std::vector<ShopItemSlot*> MileageSlots = FindAll<ShopItemSlot>("Page_Mileage");
    std::vector<ShopItemSlot*> CashSlots = FindAll<ShopItemSlot>("Page_Cash");
    std::vector<ShopItemSlot*> AdsSlots = FindAll<ShopItemSlot>("Page_Ads");
    // Brings the tab to the front.
    Signal<> OnShowShop;

    void Initialize() override;

    std::vector<KeyedShopSlot> GetPackageSlots() const;
    std::vector<KeyedShopSlot> GetNormalSlots() const;
    std::vector<KeyedShopSlot> GetMileageSlots() const;
    std::vector<KeyedShopSlot> GetCashSlots() const;
    std::vector<KeyedShopSlot> GetAdsSlots() const;
    // Packages, goods, mileage goods, diamonds, advertisement rewards.
    std::vector<KeyedShopSlot> GetAllSlots() const;

    // The slot that shows a product of a kind; none for a kind without a list, or a key outside its list.
    ShopItemSlot* GetShopSlot(int key, EShopItemType kind) const;
    ShopItemSlot* GetPackageSlot(int key) const;
    ShopItemSlot* GetNormalSlot(int key) const;
    ShopItemSlot* GetMileageSlot(int key) const;
    ShopItemSlot* GetCashSlot(int key) const;
    ShopItemSlot* GetAdsSlot(int key) const;

    // The page of a kind of product; there is none for passes and events.
    Toggle* PageToggle(EShopItemType kind) const;

private:
    Subscription _bringToFront;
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
    void FillSlot(const KeyedShopSlot& entry);
    void ShowShop(const dialog_events::OnRequestShowShop& request);
    // Writes the slot of the product again, a frame after its purchase.
    Task<> OnUpdateShopProduct(ShopSystem::OnUpdateShopProduct update);

    std::vector<const ShopDataField*> _shown;
};

}  // namespace lf
