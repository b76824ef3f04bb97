/*
 * Turns a product's saved record into live values and writes them back after a change. Restore
 * reads the record and lets Refresh settle the remaining count; RecordPurchase stamps the day and
 * takes one off.
 */
#include "content/shop/shop_product.h"

#include <algorithm>

#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "growth/profile/latest_time.h"

namespace lf {

std::string ShopProduct::UniqueIdentifier() const { return save_keys::Shop(Key()); }

void ShopProduct::Restore() {
    const ShopConfig stored =
        SaveManager::Get<ShopConfig>(UniqueIdentifier()).value_or(ShopConfig{.RemainCount = _row.LimitCount});
    _purchasedTime.Set(stored.PurchasedTimer);
    _purchased.Set(stored.PurChased);
    _remainCount.Set(stored.RemainCount);
    Refresh();
    _lockChecker.StartObserve();
}

void ShopProduct::Refresh() {
    // A stored count above the row's limit is cut to it: 5 left under a limit of 3 becomes 3,
    // while 2 stays 2.
    _remainCount.Set(HasPeriodPassed() ? _row.LimitCount : std::min(_remainCount.Value(), _row.LimitCount));
    _canPurchase.Set(LimitType() == ESalesLimitType::None || _remainCount.Value() > 0);
    Store();
}

void ShopProduct::RecordPurchase() {
    _purchasedTime.Set(std::max(_purchasedTime.Value(), LatestTime().Date()));
    _purchased.Set(true);
    _remainCount.Set(_remainCount.Value() - 1);
    // Without a limit the count may fall below zero, so it has no say here; the next Refresh sets
    // it back.
    if (LimitType() != ESalesLimitType::None) _canPurchase.Set(_remainCount.Value() > 0);
    Store();
}

bool ShopProduct::HasPeriodPassed() const {
    // The stamp is a date without its time, so a daily product bought at 18:00 refills at
    // midnight, not 24 hours later.
    const auto havePassed = [this](int days) { return DateTime::Now() >= _purchasedTime.Value().AddDays(days); };
    switch (LimitType()) {
        case ESalesLimitType::None:
            return true;
        case ESalesLimitType::PerAccount:
            return !_purchased.Value();
        case ESalesLimitType::PerMonth:
            return havePassed(30);
        case ESalesLimitType::PerWeek:
            return havePassed(7);
        case ESalesLimitType::PerDay:
            return havePassed(1);
    }
    return false;
}

void ShopProduct::Store() const {
    SaveManager::TrySet(UniqueIdentifier(), ShopConfig{Key(), _purchasedTime.Value(), _purchased.Value(),
                                                       _canPurchase.Value(), _remainCount.Value()});
}

}  // namespace lf
