/*
 * Defines a shop product row and its table, which adds a lookup by page to the lookup by key.
 */
#pragma once

#include <map>

#include "contracts/lock_types.h"
#include "contracts/shop_types.h"
#include "data/tables/data_table.h"

namespace lf {

// A shop product.
struct ShopDataField {
    int Key = 0;
    EShopItemType TabID{};
    int Name = 0;
    int Des = 0;  // 0 for none
    bool IsActivate = false;
    int Sequence = 0;
    EShopEventFlagType EventFlag{};
    ELockType LockType{};
    int LockValue = 0;
    ESalesLimitType LimitType{};
    int LimitCount = 0;
    EShopGoodsType Price_Goods01{};
    int Price_Cash01 = 0;
    EShopGoodsType Price_Goods02{};
    int Price_Cash02 = 0;
    int Price_KRW = 0;
    int Price_USD = 0;
    RewardMap Rewards;
    RewardMap DailyRewards;
};
// Boost.Describe sees just the members listed here, so code that walks a row by reflection passes
// over a field left out of the list.
BOOST_DESCRIBE_STRUCT(ShopDataField, (),
                      (Key, TabID, Name, Des, IsActivate, Sequence, EventFlag, LockType, LockValue, LimitType,
                       LimitCount, Price_Goods01, Price_Cash01, Price_Goods02, Price_Cash02, Price_KRW, Price_USD,
                       Rewards, DailyRewards))

struct ShopDataTable : DataTable<ShopDataField> {
    static constexpr std::string_view Name = "ShopDataTable";

    // By page, from shop item id to row key. A product's id is its key.
    std::map<EShopItemType, OrderedMap<int, int>> KeysByType;

    // Has to run after Fields is filled, as rows added later do not reach KeysByType.
    void BuildIndexes();
};

}  // namespace lf
