/*
 * Buys and claims things in the shop, the package popups and the event popups, taking a picture
 * before or after a purchase where the screen changes. Two helpers close what opens on top, so
 * that the next tap reaches the window below. The ads package needs a certain best stage, which is
 * set from the content lock table just before its button is tapped.
 */
#include "battle/stage/stage_reward_system.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "playtest/tour/tour.h"
#include "ui/content/shop/ads_package_guide_popup.h"

namespace lf::playtest {
namespace {

// The rewards may take a moment to open, so they are awaited before going back; otherwise the back
// step could close the window underneath.
void CloseRewards(Tour& tour) {
    tour.WaitFor("UniversalRewardResultTabView");
    tour.Back();
    tour.WaitUntilGone("UniversalRewardResultTabView");
}

void CloseWindow(Tour& tour, const std::string& view) {
    tour.Back();
    tour.WaitUntilGone(view, Driver::Patience);
}

}  // namespace

void TourShop(Tour& tour) {
    tour.Run("start");
    tour.Tap("Toggle_Shop");
    tour.Visit("ShopTapView");
    tour.Tap("ShopTapView/Product_110001/Button_Buy");
    CloseRewards(tour);
    tour.Visit("ShopTapView", "bought");
    // The page name serves as both button suffix and picture state, so "Ads" taps Toggle_Ads and
    // writes ShopTapView-Ads.png.
    for (const std::string page : {"Ads", "Goods", "Cash", "Mileage"}) {
        tour.Tap("ShopTapView/Toggle_" + page);
        tour.Visit("ShopTapView", page);
    }
    CloseWindow(tour, "ShopTapView");

    tour.Tap("Button_Menu");
    tour.Tap("Button_Packages");
    tour.Tap("EventPackageGuidePopupView/Product_130001/Button_Buy");
    CloseRewards(tour);
    tour.Visit("EventPackageGuidePopupView", "bought");
    tour.Tap("EventPackageGuidePopupView/Button_Right");
    tour.Visit("EventPackageGuidePopupView");
    CloseWindow(tour, "EventPackageGuidePopupView");

    // Reads the required stage from the lock table, so the walk follows the data when that value
    // changes.
    StageRewardSystem::Instance().SetBestStage(
        Row<ContentLockDataTable>(AdsPackageGuidePopupPresenter::UnlockStageRow).LockValue);
    tour.Tap("Button_Menu");
    tour.Tap("Button_NoAds");
    // The unlock screen that the new best stage can bring up must be gone before the popup is
    // photographed.
    tour.WaitUntilGone("UnlockScreenView");
    tour.Visit("AdsPackageGuidePopupView");
}

void TourEvents(Tour& tour) {
    tour.Run("start\ngrant 100901 22");
    tour.Tap("Button_Events");
    tour.Visit("EventPopupView");
    tour.Tap("RoulettePopupView/Button_Free");
    // The popup is already open, so the 5.2 seconds of rest, not the wait for the view, decide
    // when the picture is taken.
    tour.Visit("RoulettePopupView", "won", 5.2);
    CloseRewards(tour);

    tour.Tap("EventPopupView/Toggle_Bingo");
    tour.Tap("BingoPopupView/Toggle_Repeat");
    tour.Tap("BingoPopupView/Button_Coin");
    CloseRewards(tour);
    tour.Visit("BingoPopupView");

    tour.Tap("EventPopupView/Toggle_Missions");
    tour.Visit("EventMissionPopupView");
    tour.Tap("Button_EventShop");
    tour.Visit("ShopEventPopupView");
    tour.Tap("ShopEventPopupView/Product_130001/Button_Buy");
    CloseRewards(tour);
    tour.Visit("ShopEventPopupView", "bought");
    CloseWindow(tour, "ShopEventPopupView");
    CloseWindow(tour, "EventPopupView");

    tour.Tap("Button_HotTime");
    tour.Visit("HotTimePopupView");
    tour.Tap("HotTimePopupView/Button_Free");
    tour.Visit("HotTimePopupView", "running");
}

}  // namespace lf::playtest
