#pragma once

#include <map>
#include <ranges>
#include <utility>

#include "data/tables/completable.h"
#include "data/tables/data_table.h"

namespace lf {

// A step of a pass. The steps of one pass have consecutive keys.
struct PassDataField {
    int Key = 0;
    EPassType Type{};
    int Group = 0;
    int ShopId = 0;  // the product that buys the premium pass
    int PriceKrw = 0;
    int PriceUsd = 0;
    int RewardMileage = 0;
    int No = 0;
    int MissionName = 0;
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    std::pair<int, int> RewardForFree{};  // (item key, count)
    std::pair<int, int> RewardForPaid{};

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(PassDataField, (),
                      (Key, Type, Group, ShopId, PriceKrw, PriceUsd, RewardMileage, No, MissionName, CompletionType,
                       CompletionValue, RewardForFree, RewardForPaid))

struct PassDataTable : DataTable<PassDataField> {
    static constexpr std::string_view Name = "PassDataTable";

    struct StartAndEndKey {
        int StartKey = 0;
        int EndKey = 0;

        auto Range() const { return std::views::iota(StartKey, EndKey + 1); }
    };

    std::map<EPassType, std::map<int, StartAndEndKey>> KeyRangeOfGroup;

    void BuildIndexes();
};

}  // namespace lf
