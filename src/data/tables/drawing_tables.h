#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/drawing_types.h"
#include "contracts/item_types.h"
#include "data/tables/data_table.h"

namespace lf {

// A draw: 1 weapon, 2 armour, 3 artifact, 4 accessory, 5 pet, and 100 + altar grade for the essence draws.
struct DrawingDataField {
    int Key = 0;
    std::uint32_t Name = 0;
    EDrawingItemTypes DrawingList{};
    int UseGoods = 0;
    std::vector<std::pair<int, int>> PriceList;  // (price, items drawn) for Gacha_1 to Gacha_300
    int FreeCount = 0;                           // a day
    int AdsCount = 0;                            // a day
};
BOOST_DESCRIBE_STRUCT(DrawingDataField, (), (Key, Name, DrawingList, UseGoods, PriceList, FreeCount, AdsCount))

struct DrawingDataTable : DataTable<DrawingDataField> {
    static constexpr std::string_view Name = "DrawingDataTable";
};

// The odds of one grade, as the player sees them.
struct GradePercent {
    float RealPercent = 0;  // a grade at 0 is not listed
    std::string DisplayPercent;
};
BOOST_DESCRIBE_STRUCT(GradePercent, (), (RealPercent, DisplayPercent))

// A drawing level. The keys run from 1 without gaps.
struct DrawingLevelDataField {
    using Percent = GradePercent;

    int Key = 0;
    int Exp = 0;  // draws that fill this level
    int RewardItemID_Weapon = 0;
    int RewardItemID_Armor = 0;
    int RewardItemID_Artifact = 0;
    int RewardItemID_Accessorie = 0;
    int RewardItemID_Pet = 0;
    OrderedMap<EGrade, GradePercent> Percents;
};
BOOST_DESCRIBE_STRUCT(DrawingLevelDataField, (),
                      (Key, Exp, RewardItemID_Weapon, RewardItemID_Armor, RewardItemID_Artifact,
                       RewardItemID_Accessorie, RewardItemID_Pet, Percents))

struct DrawingLevelDataTable : DataTable<DrawingLevelDataField> {
    static constexpr std::string_view Name = "DrawingLevelDataTable";
};

// One entry of the pool that a kind of draw uses at one drawing level.
struct DrawingListDataField {
    int Key = 0;
    EDrawingItemTypes DrawingID{};
    int Level = 0;
    std::uint32_t ArtifactID = 0;  // for artifact draws
    std::uint32_t ItemId = 0;      // for all others
    std::uint32_t Percent = 0;     // weight
};
BOOST_DESCRIBE_STRUCT(DrawingListDataField, (), (Key, DrawingID, Level, ArtifactID, ItemId, Percent))

struct DrawingListDataTable : DataTable<DrawingListDataField> {
    static constexpr std::string_view Name = "DrawingListDataTable";

    // The row keys of each pool, by kind and level.
    std::map<EDrawingItemTypes, std::map<int, std::vector<int>>> KeyByDrawingID;

    void BuildIndexes();
};

}  // namespace lf
