/*
 * Decides when to make the offer and fills its slot. Two triggers, a best stage that reaches one
 * table value and a count of watched advertisements that reaches another, both end in
 * OfferWhenCalm, which waits for a quiet stretch before it shows the view. The slot is filled each
 * time the view is shown. A stored preference ends the stage trigger, while the advertisement
 * trigger repeats.
 */
#include "ui/content/shop/ads_package_guide_popup.h"

#include "app/scenes/startup_state.h"
#include "battle/stage/stage_reward_system.h"
#include "content/shop/shop_system.h"
#include "content/tutorial/tutorial_system.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "engine/platform/preferences.h"
#include "online/ads/ads_system.h"
#include "ui/content/shop/shop_slot_binding.h"
#include "ui/framework/screens/backable_button_helper.h"

namespace lf {
namespace {

bool IsPlayerBusy() {
    return !StartupState::IsLoadCompleted() || BackableButtonHelper::GetStackCount() > 0 ||
           TutorialSystem::Instance().IsRunning();
}

}  // namespace

void AdsPackageGuidePopupPresenter::OnInitialize() {
    ShopItemSlot& slot = View().AdPackageSlot;
    OnShown([this, &slot] { InitializePackageSlot(slot.ShopItemKey(), slot); });
    Observe(StageRewardSystem::Instance().BestStage(), [this](int bestStage) { CheckAndShowPopup(bestStage); });
    Listen<ShopSystem::OnUpdateShopProduct>([this, &slot](const ShopSystem::OnUpdateShopProduct& update) {
        if (update.ShopItemID == slot.ShopItemKey()) Run(OnUpdateShopProduct(update.ShopItemID));
    });
    Listen<AdsSystem::OnAdsWatched>([this] { CountAd(); });
}

void AdsPackageGuidePopupPresenter::InitializePackageSlot(int key, ShopItemSlot& slot) {
    const ShopProduct* product = FindShopProduct(key);
    if (!product || !product->Peek().IsActivate) {
        slot.Hide();
        return;
    }
    slot.SetLockState(*product);
    slot.SetSlot(*product);
    slot.SetEventFlag(product->Peek().EventFlag);
    slot.SetRewardItemSlot(product->Peek(), ShopRewardItemSlot::ECountForm::Digits);
    SetBuyRequest(slot, EShopItemType::Package, key);
}

// The lock and the texts again; the rest does not change with a purchase.
Task<> AdsPackageGuidePopupPresenter::OnUpdateShopProduct(int key) {
    ShopItemSlot& slot = View().AdPackageSlot;
    const ShopProduct* product = FindShopProduct(key);
    if (!product) {
        slot.Hide();
        co_return;
    }
    co_await NextFrame();
    slot.SetLockState(*product);
    slot.SetSlot(*product);
}

void AdsPackageGuidePopupPresenter::CheckAndShowPopup(int bestStage) {
    if (Preferences::GetInt(OpenedPreference) == 1) return;
    if (bestStage >= Row<ContentLockDataTable>(UnlockStageRow).LockValue) Run(OfferWhenCalm(true));
}

void AdsPackageGuidePopupPresenter::CountAd() {
    // The order of the tests matters: while advertisements cannot be shown, the count stands
    // still. With a LockValue of 5, the fifth counted one gets past this line and the count starts
    // again at 0.
    if (!AdsSystem::CanShowAds() || ++_watchedAds < Row<ContentLockDataTable>(AdCountRow).LockValue) return;
    _watchedAds = 0;
    Run(OfferWhenCalm(false));
}

Task<> AdsPackageGuidePopupPresenter::OfferWhenCalm(bool isUnlock) {
    // One wait serves both triggers. A call during a wait ends here and stores no preference, so a
    // stage offer dropped this way can still come with a later best stage.
    if (std::exchange(_isWaiting, true)) co_return;
    // Each busy frame moves calmSince up to now, so the quiet must last for CalmSeconds without a
    // break: a window last open at 1.5 seconds puts the offer off to about 3.5.
    for (double calmSince = Time::Now(EClock::Game); Time::Now(EClock::Game) - calmSince < CalmSeconds;) {
        co_await NextFrame();
        if (IsPlayerBusy()) calmSince = Time::Now(EClock::Game);
    }
    _isWaiting = false;

    // Asked after the wait, since the answer may have changed meanwhile. The preference below is
    // stored even when the view is not shown.
    if (AdsSystem::CanShowAds()) View().Show();
    if (isUnlock) {
        Preferences::SetInt(OpenedPreference, 1);
        Preferences::Save();
    }
}

}  // namespace lf
