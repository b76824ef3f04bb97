#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contracts/dungeon_types.h"
#include "data/tables/data_table.h"
#include "foundation/big_wrapper.h"

namespace lf {

// One level of a dungeon.
struct DungeonDataField {
    int Key = 0;
    EDungeonType Type{};
    int Chapter = 0;  // the level within its kind
    int DungeonName = 0;
    int DungeonGuide = 0;
    std::string TurrainName;
    std::string BoundaryName;
    int BGM = 0;
    int MobID01 = 0;
    int MobCount01 = 0;
    int MobID02 = 0;
    int MobCount02 = 0;
    int WaveCount = 0;
    int BossMobID = 0;
    int ClearTime = 0;  // seconds
    int ClearCount = 0;
    int Penetration = 0;
    int Hit = 0;
    bool Cleared = false;
};
BOOST_DESCRIBE_STRUCT(DungeonDataField, (),
                      (Key, Type, Chapter, DungeonName, DungeonGuide, TurrainName, BoundaryName, BGM, MobID01,
                       MobCount01, MobID02, MobCount02, WaveCount, BossMobID, ClearTime, ClearCount, Penetration, Hit,
                       Cleared))

struct DungeonDataTable : DataTable<DungeonDataField> {
    static constexpr std::string_view Name = "DungeonDataTable";

    // Lowest level first.
    std::map<EDungeonType, std::vector<int>> KeysOfDungeonType;

    void BuildIndexes();
};

// What a clear and a sweep of the dungeon with the same key pay.
struct DungeonRewardDataField {
    int Key = 0;
    EDungeonType Type{};
    int Chapter = 0;
    int StageNo = 0;
    int StageRewardType = 0;
    OrderedMap<int, std::int64_t> RewardItems;
    int SweepStageRewardType = 0;
    OrderedMap<int, std::int64_t> SweepRewardItems;

    // The clear reward times the multiplier, with the player's bonuses on gold and EXP. Gold and EXP keep their
    // fractions; any other item comes to its nearest whole number.
    OrderedMap<int, BigWrapper> GetRewardAddModify(float rewardMultiplier) const;
};
BOOST_DESCRIBE_STRUCT(DungeonRewardDataField, (),
                      (Key, Type, Chapter, StageNo, StageRewardType, RewardItems, SweepStageRewardType,
                       SweepRewardItems))

struct DungeonRewardDataTable : DataTable<DungeonRewardDataField> {
    static constexpr std::string_view Name = "DungeonRewardDataTable";
};

}  // namespace lf
