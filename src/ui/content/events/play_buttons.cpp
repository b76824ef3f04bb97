#include "ui/content/events/play_buttons.h"

#include "content/shop/shop_system.h"
#include "contracts/ads_events.h"
#include "contracts/dialog_events.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

void Notify(int textKey) { TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(textKey)}); }

}  // namespace

void PlayButtons::Bind(const Reactive<int>& adsLeft, const Reactive<int>& freeLeft, int coinKey, std::string redDot) {
    const BaseItem& coins = InventorySystem::Instance().GetItem(coinKey);
    Find<Image>("Chip_Coins/Icon").SetPicture(coins.Icon());
    Life().Add(SubscribeToTextWithUnit(coins.Quantity(), FindText("Chip_Coins/Text")));
    Life().Add(_ads.SetupCost(adsLeft, DailyPlays::AdsPerDay));
    Life().Add(_free.SetupCost(freeLeft, DailyPlays::FreePerDay));
    _coin.SetupAndObserveCost(coinKey, 1);
    Life().Observe(freeLeft, [redDot = std::move(redDot)](int left) { SetRedDot(redDot, left > 0); });

    Life().Observe(_ads.Clicked, [this] { OnPressed.Emit(EPlayType::Ads); });
    Life().Observe(_free.Clicked, [this] { OnPressed.Emit(EPlayType::Free); });
    Life().Observe(_coin.Clicked, [this] { OnPressed.Emit(EPlayType::Normal); });
}

// Through the group, as a cost button that is switched off itself stops showing its count.
void PlayButtons::SetInteractable(bool isInteractable) { Find<CanvasGroup>("Buttons").SetInteractable(isInteractable); }

void PlayButtons::ShowNoPlayLeft() { Notify(ShopSystem::NotEnoughText); }

void PlayButtons::ShowAdNotWatched() { Notify(ads_events::NotWatchedText); }

}  // namespace lf
