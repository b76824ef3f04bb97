#pragma once

#include "engine/core/task.h"
#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The offer of the package that removes advertisements.
class AdsPackageGuidePopupView : public BasePopupView {
public:
    ShopItemSlot& AdPackageSlot = Find<ShopItemSlot>("AdPackageSlot");
};

// Makes the offer unasked: once on a device when its stage is reached, and after every few advertisements. It waits
// for a moment when the player is in no window and no tutorial.
class AdsPackageGuidePopupPresenter : public Presenter<AdsPackageGuidePopupView> {
public:
    // Rows of the content-lock table.
    static constexpr int UnlockStageRow = 23;
    static constexpr int AdCountRow = 24;
    static constexpr char OpenedPreference[] = "IsAdsPackagePopupOpened";
    static constexpr double CalmSeconds = 2;

private:
    void OnInitialize() override;

    // Fills the slot from its product, or hides it.
    void InitializePackageSlot(int key, ShopItemSlot& slot);
    Task<> OnUpdateShopProduct(int key);
    void CheckAndShowPopup(int bestStage);
    void CountAd();
    Task<> OfferWhenCalm(bool isUnlock);

    int _watchedAds = 0;
    bool _isWaiting = false;
};

}  // namespace lf
