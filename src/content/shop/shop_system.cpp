/*
 * Carries a purchase request from check to record by way of events. Purchase finds the product,
 * refuses it when sold out, settles it by its kind and calls Deliver, which grants the rewards and
 * raises OnPurchased; Record hears that, updates the product and announces the change. An
 * advertisement product goes through the ads service first and comes back in FinishAdPurchase.
 * Products are created in Awake and filled from the save in Restore.
 */
#include "content/shop/shop_system.h"

#include <stdexcept>

#include <fmt/format.h>

#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "contracts/presenter_events.h"
#include "contracts/red_dot_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/inventory_system.h"
#include "online/ads/ads_system.h"

namespace lf {
namespace {

constexpr double RefreshCheckSeconds = 1;
constexpr int SoldOutText = 200025;
constexpr const char* EventRedDots[] = {"event", "event_shop"};

bool TryPay(const ShopDataField& row) {
    using enum EShopGoodsType;
    const EShopGoodsType kind = row.Price_Goods01;
    // Any other kind is a mistake in the table, not a player short of funds, so it throws instead
    // of returning false.
    if (kind != Gold && kind != Diamond && kind != Mileage) {
        throw std::invalid_argument(
            fmt::format("ShopDataTable row {}: Price_Goods01 must be Gold, Diamond or Mileage", row.Key));
    }
    return InventorySystem::Instance().RemoveItems(item_keys::CurrencyBase + std::to_underlying(kind), row.Price_Cash01,
                                                   fmt::format("purchaseItem_{}", row.Key));
}

void Deliver(const ShopDataField& row, const char* sourceID) {
    TriggerEvent(inventory_events::OnRequestAddItem{row.Rewards, sourceID});
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), row.Rewards});
    // This is what counts the purchase: Record listens for it and lowers the remaining count, so a
    // sale must pass through here exactly once.
    TriggerEvent(ShopSystem::OnPurchased{row.TabID, row.Key});
}

}  // namespace

const ShopProduct* ShopSystem::SafeGetShopProduct(int shopKey) const {
    const auto found = _products.find(shopKey);
    return found == _products.end() ? nullptr : &found->second;
}

void ShopSystem::Awake() {
    // A product keeps a reference to its row, not a copy, so the table's rows must outlive the
    // products.
    for (const auto& [key, row] : Table<ShopDataTable>().Fields) _products.try_emplace(key, row);
}

void ShopSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<presenter_events::OnPresenterInitialized>([] {
        for (const char* name : EventRedDots) TriggerEvent(red_dot_events::OnRequestSetRedDot{name});
    });
    WhileEnabled().Listen(this, &ShopSystem::Purchase);
    WhileEnabled().Listen(this, &ShopSystem::Record);
}

void ShopSystem::Restore() {
    for (auto& [key, product] : _products) product.Restore();
    // Reads the ad removal product's Purchased flag, so it has to follow the loop that restores
    // the products.
    ApplyAdRemoval();
    Life().Add(SaveUtils::GetOrSetAndObserve(ShopProductAdsTime, save_keys::ShopProductAdsTime));
    Life().Run(Every(RefreshCheckSeconds, [this] { RefreshAdsAtNewDay(); }));
}

// The other kinds are refreshed only when a scene starts.
void ShopSystem::RefreshAdsAtNewDay() {
    // With a last time of 23:59 on the 4th, the first check on the 5th goes through and stamps the
    // new day, and later checks that day stop here. A new date only prompts the refresh; whether a
    // product refills still depends on its own purchase day.
    if (ShopProductAdsTime.Value().Date() == DateTime::Now().Date()) return;
    for (auto& [key, product] : _products) {
        if (product.Peek().TabID == EShopItemType::Ads) product.Refresh();
    }
    ShopProductAdsTime.Set(DateTime::Now());
}

void ShopSystem::ApplyAdRemoval() const {
    const ShopProduct* package = SafeGetShopProduct(AdRemovalKey);
    if (!package) return;
    AdsSystem::SetRemoveAds(package->Purchased().Value());
    if (package->Purchased().Value()) TriggerEvent(AdsSystem::OnPurchaseAdRemovePackage{});
}

void ShopSystem::Purchase(const OnRequestPurchase& request) {
    const ShopProduct* product = SafeGetShopProduct(request.ShopItemID);
    if (!product || product->Peek().TabID != request.ShopItemType) return;
    const ShopDataField& row = product->Peek();
    if (RefuseIfSoldOut(row)) return;

    switch (row.TabID) {
        case EShopItemType::Pass:
        case EShopItemType::Cash:
        case EShopItemType::Package:
        case EShopItemType::Event:
            Deliver(row, "purchase");
            // Must follow Deliver, because the Purchased flag it reads is set by Record while
            // Deliver raises OnPurchased.
            if (row.Price_KRW > 0) ApplyAdRemoval();
            break;
        case EShopItemType::Normal:
            if (TryPay(row)) return Deliver(row, "purchaseNormal");
            dialog_events::OnRequestShow::RequestShowPaymentRecommendation(
                {}, {}, item_keys::CurrencyBase + std::to_underlying(row.Price_Goods01));
            break;
        case EShopItemType::Mileage:
            if (TryPay(row)) return Deliver(row, "purchaseMileage");
            ApplicationUtils::ShowNotice(NotEnoughText);
            break;
        case EShopItemType::Ads:
            // The answer can come after the scene has ended, so the shop is held through a Ref and
            // tested first; if it is gone, nothing is granted.
            TriggerEvent(AdsSystem::OnRequestShowAd{[shop = Ref<ShopSystem>(this), &row](bool wasWatched) {
                if (shop) shop->FinishAdPurchase(row, wasWatched);
            }});
            break;
    }
}

bool ShopSystem::RefuseIfSoldOut(const ShopDataField& row) const {
    if (GetShopProduct(row.Key).CanPurchase().Value()) return false;
    TriggerEvent(OnUpdateShopProduct{row.TabID, row.Key});
    ApplicationUtils::ShowNotice(SoldOutText);
    return true;
}

void ShopSystem::FinishAdPurchase(const ShopDataField& row, bool wasWatched) {
    if (!wasWatched) return ApplicationUtils::ShowNotice(ads_events::NotWatchedText);
    if (RefuseIfSoldOut(row)) return;  // An earlier request took the last one meanwhile.
    TriggerEvent(AdsSystem::OnAdsWatched{});
    Deliver(row, "purchaseAds");
    RefreshAdsAtNewDay();  // Noting the time would hide a midnight that has just passed.
    ShopProductAdsTime.Set(DateTime::Now());
}

void ShopSystem::Record(const OnPurchased& purchase) {
    const auto found = _products.find(purchase.ShopItemID);
    if (found == _products.end()) return;
    // The record changes before the update is raised, so listeners that look up the product read
    // the new count.
    found->second.RecordPurchase();
    TriggerEvent(OnUpdateShopProduct{purchase.ShopItemType, purchase.ShopItemID});
}

}  // namespace lf
