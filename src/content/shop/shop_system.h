#pragma once

#include <map>

#include "content/shop/shop_product.h"
#include "engine/scene/singleton.h"

namespace lf {

// Sells the rows of the shop table within their sales limits: for goods, for an advertisement, or outright. There is
// no store behind it, so a product with a cash price is granted on request and no money is taken.
class ShopSystem : public Singleton<ShopSystem> {
public:
    using ShopProduct = lf::ShopProduct;
    using ShopConfig = lf::ShopConfig;

    // The products of these kinds have consecutive keys.
    static constexpr int FirstNormalKey = 1;
    static constexpr int FirstAdsKey = 1000;
    static constexpr int FirstCashKey = 2000;
    static constexpr int FirstMileageKey = 3000;
    static constexpr int AdRemovalKey = 110003;

    // The notice for a price in mileage, coins or daily plays that the player cannot pay.
    static constexpr int NotEnoughText = 200102;

    // Only an advertisement product is still unsettled when the raise returns.
    struct OnRequestPurchase {
        EShopItemType ShopItemType{};
        int ShopItemID = 0;
    };
    // The rewards have been granted.
    struct OnPurchased {
        EShopItemType ShopItemType{};
        int ShopItemID = 0;
    };
    // A purchase has changed the record, or a request has found the product sold out.
    struct OnUpdateShopProduct {
        EShopItemType ShopItemType{};
        int ShopItemID = 0;
    };

    // Null for a key that is not in the table.
    const ShopProduct* SafeGetShopProduct(int shopKey) const;
    const ShopProduct& GetShopProduct(int shopKey) const { return _products.at(shopKey); }

    // The latest advertisement purchase or daily refresh.
    Reactive<DateTime> ShopProductAdsTime;

private:
    void Awake() override;
    void OnEnable() override;

    void Restore();
    void RefreshAdsAtNewDay();
    void ApplyAdRemoval() const;

    void Purchase(const OnRequestPurchase& request);
    bool RefuseIfSoldOut(const ShopDataField& row) const;
    void FinishAdPurchase(const ShopDataField& row, bool wasWatched);
    void Record(const OnPurchased& purchase);

    std::map<int, ShopProduct> _products;
};

}  // namespace lf
