/*
 * Keeps the advertisement and free plays of an event and takes the price of a play from them or
 * from the inventory.
 */
#include "content/events/daily_plays.h"

#include "growth/inventory/inventory_system.h"

namespace lf {

void DailyPlays::Refill() {
    Ads.Set(AdsPerDay);
    Free.Set(FreePerDay);
}

bool DailyPlays::TryPay(EPlayType type, int coinKey) {
    if (type == EPlayType::Normal) return InventorySystem::Instance().TrySubtractItem(coinKey, 1);
    if (type != EPlayType::Ads && type != EPlayType::Free) return true;  // a kind of play that costs nothing
    Reactive<int>& left = type == EPlayType::Ads ? Ads : Free;
    // Checked before the subtraction, so a count never goes below 0 here.
    if (left.Value() <= 0) return false;
    left.Set(left.Value() - 1);
    return true;
}

void DailyPlays::StartOver(int coinKey) {
    Refill();
    BaseItem& coins = InventorySystem::Instance().GetItem(coinKey);
    const BigWrapper held = coins.Quantity().Value();
    // An empty stock is skipped; otherwise the whole amount held is taken.
    if (held > 0) coins.TryTake(held);
}

}  // namespace lf
