#pragma once

#include <map>
#include <vector>

#include "contracts/completion_types.h"
#include "data/tables/data_table.h"

namespace lf {

// One day of an attendance book.
struct RewardDailyDataField {
    int Key = 0;
    int RewardDailyGroup = 0;
    int RepeatType = 0;  // 1 on the first row of a book that can start again
    int LoginDay = 0;    // from 1
    RewardMap RewardItems;
};
BOOST_DESCRIBE_STRUCT(RewardDailyDataField, (), (Key, RewardDailyGroup, RepeatType, LoginDay, RewardItems))

struct RewardDailyDataTable : DataTable<RewardDailyDataField> {
    static constexpr std::string_view Name = "RewardDailyDataTable";

    // In login-day order.
    std::map<int, std::vector<int>> KeysByGroup;

    void BuildIndexes();
};

// A cell of the bingo board.
struct EventBingoDataField {
    int Key = 0;
    int RewardGoodsItemID01 = 0;
    int RewardGoodsItemCount01 = 0;
};
BOOST_DESCRIBE_STRUCT(EventBingoDataField, (), (Key, RewardGoodsItemID01, RewardGoodsItemCount01))

struct EventBingoDataTable : DataTable<EventBingoDataField> {
    static constexpr std::string_view Name = "EventBingoDataTable";
};

// The reward for a bingo line or for whole boards.
struct EventBingoRewardDataField {
    int Key = 0;
    EBingoRewardType Type{};
    int Num = 0;  // the line, from 1
    int BingoClearType = 0;
    int BingoClearCount = 0;
    int RewardGoodsItemID01 = 0;
    int RewardGoodsItemCount01 = 0;
};
BOOST_DESCRIBE_STRUCT(EventBingoRewardDataField, (),
                      (Key, Type, Num, BingoClearType, BingoClearCount, RewardGoodsItemID01, RewardGoodsItemCount01))

struct EventBingoRewardDataTable : DataTable<EventBingoRewardDataField> {
    static constexpr std::string_view Name = "EventBingoRewardDataTable";
};

// A slot of the roulette.
struct RouletteField {
    int Key = 0;
    int RewardItemKey = 0;
    int RewardCount = 0;
    int Percent = 0;  // weight
};
BOOST_DESCRIBE_STRUCT(RouletteField, (), (Key, RewardItemKey, RewardCount, Percent))

struct RouletteTable : DataTable<RouletteField> {
    static constexpr std::string_view Name = "RouletteTable";
};

}  // namespace lf
