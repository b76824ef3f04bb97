/*
 * Connects the shared play buttons to the counts and the coin of one event. Presses are only
 * passed on through OnPressed with the way to pay; the page that owns the buttons decides what a
 * play does.
 */
#include "ui/content/events/play_buttons.h"

#include "content/shop/shop_system.h"
#include "contracts/ads_events.h"
#include "contracts/application_utils.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {}  // namespace

// Call it once for each widget: the subscriptions are added to the widget's life, so a second call
// would emit each press twice.
void PlayButtons::Bind(const Reactive<int>& adsLeft, const Reactive<int>& freeLeft, int coinKey, std::string redDot) {
    const BaseItem& coins = InventorySystem::Instance().GetItem(coinKey);
    Find<Image>("Chip_Coins/Icon").SetPicture(coins.Icon());
    Life().Add(SubscribeToTextWithUnit(coins.Quantity(), FindText("Chip_Coins/Text")));
    Life().Add(_ads.SetupCost(adsLeft, DailyPlays::AdsPerDay));
    Life().Add(_free.SetupCost(freeLeft, DailyPlays::FreePerDay));
    // One play costs one coin.
    _coin.SetupAndObserveCost(coinKey, 1);
    // The name is moved into the callback, which keeps its own copy for later changes of the
    // count.
    Life().Observe(freeLeft, [redDot = std::move(redDot)](int left) { SetRedDot(redDot, left > 0); });

    Life().Observe(_ads.Clicked, [this] { OnPressed.Emit(EPlayType::Ads); });
    Life().Observe(_free.Clicked, [this] { OnPressed.Emit(EPlayType::Free); });
    Life().Observe(_coin.Clicked, [this] { OnPressed.Emit(EPlayType::Normal); });
}

// Through the group, as a cost button that is switched off itself stops showing its count.
void PlayButtons::SetInteractable(bool isInteractable) { Find<CanvasGroup>("Buttons").SetInteractable(isInteractable); }

void PlayButtons::ShowNoPlayLeft() { ApplicationUtils::ShowNotice(ShopSystem::NotEnoughText); }

void PlayButtons::ShowAdNotWatched() { ApplicationUtils::ShowNotice(ads_events::NotWatchedText); }

}  // namespace lf
