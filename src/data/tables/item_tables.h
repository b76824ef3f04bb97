#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contracts/item_types.h"
#include "contracts/stat_types.h"
#include "data/tables/data_table.h"

namespace lf {

// One price of lifting an enchant cap. An unused slot has ItemID 0.
struct UnlockItem {
    int ItemID = 0;
    int ItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockItem, (), (ItemID, ItemCount))

// A level that enchanting cannot pass until the items are paid.
struct LevelUpLock {
    int UnLockLevel = 0;
    std::vector<UnlockItem> UnlockItems;  // three
};
BOOST_DESCRIBE_STRUCT(LevelUpLock, (), (UnLockLevel, UnlockItems))

// An item, currency or material. A price at level L is Base x (ExponentValue x 0.0001)^L, and a stat at level L is
// its base column + its LevelUp column x L.
struct ItemDataField {
    int Key = 0;
    int Name = 0;
    int Dec = 0;
    std::string Icon;
    std::string ResourceId;  // the object template of a pet
    EItemTypes Type{};
    int RandomBoxID = 0;
    EGrade Grade{};
    std::int16_t Quality = 0;  // rank within the grade, 1 is the best
    int MaxLv = 0;
    int Base_EnchantStone = 0;
    int ExponentValue_EnchantStone = 0;
    int Base_Piece = 0;  // in copies of the item itself
    int ExponentValue_Piece = 0;
    int Base_OriginPiece = 0;
    int ExponentValue_OriginPiece = 0;
    int ATK = 0;
    int LevelUp_Stat_ATK = 0;
    int ATKAdd = 0;
    int LevelUp_Stat_ATKAdd = 0;
    int Penetration = 0;
    int LevelUp_Penetration = 0;
    int Hit = 0;
    int LevelUp_Hit = 0;
    int HP = 0;
    int LevelUp_HP = 0;
    int HPAdd = 0;
    int LevelUp_HPAdd = 0;
    int DEF = 0;
    int LevelUp_DEF = 0;
    int DEFAdd = 0;
    int LevelUp_DEFAdd = 0;
    int ATKAddAccessorie = 0;
    int LevelUp_ATKAccessorie = 0;
    int HPAddAccessorie = 0;
    int LevelUp_HPAddAccessorie = 0;
    int DEFAddAccessorie = 0;
    int LevelUp_DEFAddAccessorie = 0;
    int ATKAddPet = 0;
    int LevelUp_ATKAddPet = 0;
    int DEFAddPet = 0;
    int LevelUp_DEFAddPet = 0;
    bool OptionHave = false;
    EStats OptionHaveStat_Type{};  // the bonus for four options above Hero
    int OptionHave_Stat = 0;
    int OptionHave_Cnt = 0;  // smelting stones for one re-roll
    int Combine_Cnt = 0;
    int Combine_Per = 0;                    // per million
    std::vector<LevelUpLock> LevelUpLocks;  // up to six, in rising order
};
BOOST_DESCRIBE_STRUCT(ItemDataField, (),
                      (Key, Name, Dec, Icon, ResourceId, Type, RandomBoxID, Grade, Quality, MaxLv, Base_EnchantStone,
                       ExponentValue_EnchantStone, Base_Piece, ExponentValue_Piece, Base_OriginPiece,
                       ExponentValue_OriginPiece, ATK, LevelUp_Stat_ATK, ATKAdd, LevelUp_Stat_ATKAdd, Penetration,
                       LevelUp_Penetration, Hit, LevelUp_Hit, HP, LevelUp_HP, HPAdd, LevelUp_HPAdd, DEF, LevelUp_DEF,
                       DEFAdd, LevelUp_DEFAdd, ATKAddAccessorie, LevelUp_ATKAccessorie, HPAddAccessorie,
                       LevelUp_HPAddAccessorie, DEFAddAccessorie, LevelUp_DEFAddAccessorie, ATKAddPet,
                       LevelUp_ATKAddPet, DEFAddPet, LevelUp_DEFAddPet, OptionHave, OptionHaveStat_Type,
                       OptionHave_Stat, OptionHave_Cnt, Combine_Cnt, Combine_Per, LevelUpLocks))

struct ItemDataTable : DataTable<ItemDataField> {
    static constexpr std::string_view Name = "ItemDataTable";
};

// A bonus that the summed levels of all items of one type unlock.
struct ItemLevelBuffDataField {
    int Key = 0;
    int GroupId = 0;
    EItemTypes Type{};
    int Level = 0;
    int BuffDec = 0;
    int Needs_Level = 0;
    int Multiply_Stat = 0;  // basis points
};
BOOST_DESCRIBE_STRUCT(ItemLevelBuffDataField, (), (Key, GroupId, Type, Level, BuffDec, Needs_Level, Multiply_Stat))

struct ItemLevelBuffDataTable : DataTable<ItemLevelBuffDataField> {
    static constexpr std::string_view Name = "ItemLevelBuffDataTable";

    std::map<EItemTypes, std::map<int, int>> KeysByTypeLevel;

    void BuildIndexes();
};

// A random option of items and essences. All rows form one weighted pool.
struct StatOptionDataField {
    int Key = 0;
    int OptionDrawingID = 0;
    int Name = 0;
    EGrade Grade{};
    EStats StatType{};
    int LevelUpStat = 0;
    std::uint32_t Percent = 0;  // weight
};
BOOST_DESCRIBE_STRUCT(StatOptionDataField, (), (Key, OptionDrawingID, Name, Grade, StatType, LevelUpStat, Percent))

struct StatOptionDataTable : DataTable<StatOptionDataField> {
    static constexpr std::string_view Name = "StatOptionDataTable";
};

// A box; its key is an item's RandomBoxID.
struct RandomBoxDataField {
    int Key = 0;
    int RandomBoxListID = 0;
};
BOOST_DESCRIBE_STRUCT(RandomBoxDataField, (), (Key, RandomBoxListID))

struct RandomBoxDataTable : DataTable<RandomBoxDataField> {
    static constexpr std::string_view Name = "RandomBoxDataTable";
};

// One possible content of a box.
struct RandomBoxListDataField {
    int Key = 0;
    int DrawingID = 0;  // a RandomBoxListID
    std::uint32_t ItemID = 0;
    std::uint64_t ItemCount = 0;
    double Percent = 0;  // weight
};
BOOST_DESCRIBE_STRUCT(RandomBoxListDataField, (), (Key, DrawingID, ItemID, ItemCount, Percent))

struct RandomboxlistDataTable : DataTable<RandomBoxListDataField> {
    static constexpr std::string_view Name = "RandomboxlistDataTable";

    std::map<int, std::vector<int>> KeysByDrawingID;

    void BuildIndexes();
};

}  // namespace lf
