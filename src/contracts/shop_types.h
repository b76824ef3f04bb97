#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The shop page that sells a product.
enum class EShopItemType {
    Pass = 0,
    Normal = 1,
    Ads = 2,
    Cash = 3,
    Mileage = 4,
    Package = 10,
    Event = 20,
};
BOOST_DESCRIBE_ENUM(EShopItemType, Pass, Normal, Ads, Cash, Mileage, Package, Event)

// The period over which purchases are limited.
enum class ESalesLimitType { None = 0, PerAccount = 1, PerMonth = 2, PerWeek = 3, PerDay = 4 };
BOOST_DESCRIBE_ENUM(ESalesLimitType, None, PerAccount, PerMonth, PerWeek, PerDay)

// What a product is paid with. Gold to FreeCoin are the items 100001 to 100005.
enum class EShopGoodsType {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Mileage = 3,
    Ads = 4,
    FreeCoin = 5,
    KRW = 10,
    USD = 11,
};
BOOST_DESCRIBE_ENUM(EShopGoodsType, None, Gold, Diamond, Mileage, Ads, FreeCoin, KRW, USD)

// The badge on a product's slot.
enum class EShopEventFlagType { None = 0, Hot = 1, Sale = 2, OnePlueOne = 3 };
BOOST_DESCRIBE_ENUM(EShopEventFlagType, None, Hot, Sale, OnePlueOne)

}  // namespace lf
