/*
 * Holds the rows for three ways of growing the player: advancement steps, trained stats and stat
 * points. The structs carry data only; their BOOST_DESCRIBE_STRUCT lists name the members that
 * CellReader can fill. The tables keep the empty BuildIndexes of DataTable, so rows are found by
 * Key alone.
 */
#pragma once

#include "contracts/lock_types.h"
#include "contracts/stat_types.h"
#include "data/tables/data_table.h"

namespace lf {

// An advancement step. Only the bonuses of the current step apply.
struct AdvancementDataField {
    int Key = 0;
    int TierName = 0;
    int GradeName = 0;
    int DesStat = 0;
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
    int ATKAdd = 0;
    int HPAdd = 0;
    int ATKSpeed = 0;
    int Final_DamageAdd = 0;
    bool Cleared = false;
};
// A new column needs both a field and an entry here. ReadMembers reports a column of the file that
// is not listed as unknown, and a listed one that the file lacks as missing.
BOOST_DESCRIBE_STRUCT(AdvancementDataField, (),
                      (Key, TierName, GradeName, DesStat, LockType, LockValue, LockName, ATKAdd, HPAdd, ATKSpeed,
                       Final_DamageAdd, Cleared))

struct AdvancementDataTable : DataTable<AdvancementDataField> {
    static constexpr std::string_view Name = "AdvancementDataTable";
};

// The training of one stat. A level costs Base_Gold x level^(ExponentValue_Gold x 0.0001).
struct GrowthDataField {
    int Key = 0;
    int Name = 0;
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
    int MaxLv = 0;
    int LevelUp_Stat = 0;
    EStats Stat_Type{};
    int Base_GoldItemID = 0;
    int Base_Gold = 0;
    // With Base_Gold 10 and 15000 here, level 4 costs 10 x 4^1.5 = 80.
    int ExponentValue_Gold = 0;
    int ExponentValue_Level = 0;
};
BOOST_DESCRIBE_STRUCT(GrowthDataField, (),
                      (Key, Name, LockType, LockValue, LockName, MaxLv, LevelUp_Stat, Stat_Type, Base_GoldItemID,
                       Base_Gold, ExponentValue_Gold, ExponentValue_Level))

struct GrowthDataTable : DataTable<GrowthDataField> {
    static constexpr std::string_view Name = "GrowthDataTable";
};

// A stat on which stat points are spent.
struct LevelUpStatDataField {
    int Key = 0;
    int Name = 0;
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
    int MaxLv = 0;
    int LevelUp_Stat = 0;
    EStats Stat_Type{};
};
BOOST_DESCRIBE_STRUCT(LevelUpStatDataField, (),
                      (Key, Name, LockType, LockValue, LockName, MaxLv, LevelUp_Stat, Stat_Type))

struct LevelUpStatDataTable : DataTable<LevelUpStatDataField> {
    static constexpr std::string_view Name = "LevelUpStatDataTable";
};

}  // namespace lf
