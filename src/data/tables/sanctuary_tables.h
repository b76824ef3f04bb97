#pragma once

#include <string>

#include "contracts/drawing_types.h"
#include "contracts/item_types.h"
#include "contracts/lock_types.h"
#include "contracts/stat_types.h"
#include "data/tables/data_table.h"

namespace lf {

// An artifact. Its name is formatted with its level, its description with its stat value.
struct ArtifactDataField {
    int Key = 0;
    int Name = 0;
    int Des = 0;
    std::string ResourceID;
    std::string Icon;
    EGrade Grade{};
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
    int MaxLv = 0;
    EStats Stat_Type{};
    int LevelUp_Stat = 0;
    int SellCash = 0;  // diamonds for a spare copy
};
BOOST_DESCRIBE_STRUCT(ArtifactDataField, (),
                      (Key, Name, Des, ResourceID, Icon, Grade, LockType, LockValue, LockName, MaxLv, Stat_Type,
                       LevelUp_Stat, SellCash))

struct ArtifactDataTable : DataTable<ArtifactDataField> {
    static constexpr std::string_view Name = "ArtifactDataTable";
};

// The chance of reaching the level Key. Levels without a row take the last row's.
struct ArtifactLevelUpPerDataField {
    int Key = 0;
    int Percent = 0;  // per million
};
BOOST_DESCRIBE_STRUCT(ArtifactLevelUpPerDataField, (), (Key, Percent))

struct ArtifactLevelUpPerDataTable : DataTable<ArtifactLevelUpPerDataField> {
    static constexpr std::string_view Name = "ArtifactLevelUpPerDataTable";
};

// An altar, raised with altar stones.
struct AltarDataField {
    int Key = 0;
    int Name = 0;
    int Des = 0;
    EAltarGrade Grade{};
    int MaxLv = 0;
    int LevelUp_NeedItemID = 0;
    int LevelUp_NeedItem_Cnt = 0;
    EStats Stat_Type{};
    int LevelUp_Stat = 0;
};
BOOST_DESCRIBE_STRUCT(AltarDataField, (),
                      (Key, Name, Des, Grade, MaxLv, LevelUp_NeedItemID, LevelUp_NeedItem_Cnt, Stat_Type, LevelUp_Stat))

struct AltarDataTable : DataTable<AltarDataField> {
    static constexpr std::string_view Name = "AltarDataTable";
};

// A slate, carved level by level.
struct SlateDataField {
    int Key = 0;
    std::string Icon;
    int Name = 0;
    int Des = 0;
    int MaxLv = 0;
    int LevelUp_NeedItemID = 0;
    int LevelUp_NeedItem_Cnt = 0;
    EStats Stat_Type{};
    int LevelUp_Stat = 0;
};
BOOST_DESCRIBE_STRUCT(SlateDataField, (),
                      (Key, Icon, Name, Des, MaxLv, LevelUp_NeedItemID, LevelUp_NeedItem_Cnt, Stat_Type, LevelUp_Stat))

struct SlateDataTable : DataTable<SlateDataField> {
    static constexpr std::string_view Name = "SlateDataTable";
};

// An essence slot, which holds one random stat option.
struct EessenceDataField {
    int Key = 0;
    int Name = 0;
    int Des = 0;
    int Unlock_NeedItemID = 0;
    int LevelUp_NeedItem_Cnt = 0;  // the price of unlocking
    int OptionChange_NeedItemID = 0;
    int OptionChange_NeedItem_Cnt = 0;
};
BOOST_DESCRIBE_STRUCT(EessenceDataField, (),
                      (Key, Name, Des, Unlock_NeedItemID, LevelUp_NeedItem_Cnt, OptionChange_NeedItemID,
                       OptionChange_NeedItem_Cnt))

struct EessenceDataTable : DataTable<EessenceDataField> {
    static constexpr std::string_view Name = "EessenceDataTable";
};

}  // namespace lf
