#pragma once

#include "data/tables/shop_table.h"
#include "engine/core/date_time.h"
#include "growth/locks/lock_checker.h"

namespace lf {

// A product's purchase record as the save holds it.
struct ShopConfig {
    int Key = 0;
    DateTime PurchasedTimer;
    bool PurChased = false;
    bool CanPurchase = true;
    int RemainCount = 0;
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (), (Key, PurchasedTimer, PurChased, CanPurchase, RemainCount))

// What the player has bought of one row of the shop table, and how much of its sales limit is left. A limit's period
// runs from the day of the latest purchase.
class ShopProduct {
public:
    explicit ShopProduct(const ShopDataField& row) : _row(row), _lockChecker(row.LockType, row.LockValue) {}

    int Key() const { return _row.Key; }
    const ShopDataField& Peek() const { return _row; }
    ESalesLimitType LimitType() const { return _row.LimitType; }
    std::string UniqueIdentifier() const;

    // The day of the latest purchase; the minimum date before the first.
    const Reactive<DateTime>& PurchasedTime() const { return _purchasedTime; }
    const Reactive<bool>& Purchased() const { return _purchased; }
    // Whether the sales limit allows a purchase. The content lock is the screens' concern.
    const Reactive<bool>& CanPurchase() const { return _canPurchase; }
    const Reactive<int>& RemainCount() const { return _remainCount; }
    IReadonlyLockChecker& LockChecker() const { return _lockChecker; }

    void Restore();
    // Refills the limit if its period has passed.
    void Refresh();
    void RecordPurchase();

private:
    bool HasPeriodPassed() const;
    void Store() const;

    const ShopDataField& _row;
    Reactive<DateTime> _purchasedTime;
    Reactive<bool> _purchased;
    Reactive<bool> _canPurchase;
    Reactive<int> _remainCount;
    lf::LockChecker _lockChecker;
};

}  // namespace lf
