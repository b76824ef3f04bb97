#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/item_types.h"
#include "contracts/lock_types.h"
#include "contracts/skill_types.h"
#include "contracts/stat_types.h"
#include "data/tables/data_table.h"

namespace lf {

// A skill. Its numbers are in the steps of its group.
struct SkillDataField {
    int Key = 0;
    int Name = 0;
    std::string Icon;
    int Des = 0;
    ESkillType SkillType{};
    EGrade Grade{};
    ELockType LockType{};
    int LockValue = 0;
    int LockName = 0;
    int MaxLv = 0;
    EStats Stat_Type{};  // what a passive skill raises
    int Groupkey = 0;
};
BOOST_DESCRIBE_STRUCT(SkillDataField, (),
                      (Key, Name, Icon, Des, SkillType, Grade, LockType, LockValue, LockName, MaxLv, Stat_Type,
                       Groupkey))

struct SkillDataTable : DataTable<SkillDataField> {
    static constexpr std::string_view Name = "SkillDataTable";
};

// The effect, numbers and level-up price of a skill from the level SkillStepLv on. A price at level L is
// NeedItemCount x (ExponentValue x 0.0001)^L; a NeedItemID of 0 or less asks for nothing.
struct SkillGradePrefabDataField {
    int Key = 0;
    int Groupkey = 0;
    ESkillType SkillType{};
    EGrade Grade{};
    int MaxLv = 0;
    EStats Stat_Type{};
    int SkillStep = 0;
    int SkillStepLv = 0;
    std::string SkillGradePrefab;  // the object template of the effect
    int SkillGradeProjectileCount = 0;
    int AttackRange = 0;
    int Stat = 0;
    int LevelUp_Stat = 0;
    int HItCount = 0;
    int LevelUp_HItCount = 0;
    float CoolTime = 0;          // seconds
    float LevelUp_CoolTime = 0;  // taken off each level
    int NeedItemID1 = 0;
    int NeedItemCount1 = 0;
    int ExponentValue_NeedItemCount1 = 0;
    int NeedItemID2 = 0;
    int NeedItemCount2 = 0;
    int ExponentValue_NeedItemCount2 = 0;
    int NeedItemID3 = 0;
    int NeedItemCount3 = 0;
    int ExponentValue_NeedItemCount3 = 0;
};
BOOST_DESCRIBE_STRUCT(SkillGradePrefabDataField, (),
                      (Key, Groupkey, SkillType, Grade, MaxLv, Stat_Type, SkillStep, SkillStepLv, SkillGradePrefab,
                       SkillGradeProjectileCount, AttackRange, Stat, LevelUp_Stat, HItCount, LevelUp_HItCount, CoolTime,
                       LevelUp_CoolTime, NeedItemID1, NeedItemCount1, ExponentValue_NeedItemCount1, NeedItemID2,
                       NeedItemCount2, ExponentValue_NeedItemCount2, NeedItemID3, NeedItemCount3,
                       ExponentValue_NeedItemCount3))

struct SkillGradePrefabDataTable : DataTable<SkillGradePrefabDataField> {
    static constexpr std::string_view Name = "SkillGradePrefabDataTable";

    // In rising SkillStepLv.
    std::map<int, std::vector<int>> KeysByGroup;

    void BuildIndexes();
};

// A bonus that the summed levels of all skills unlock.
struct SkillLevelBuffDataField {
    int Key = 0;
    int GroupId = 0;
    int Type = 0;
    int Level = 0;
    int BuffDec = 0;
    int Needs_Level = 0;
    int Multiply_Stat = 0;  // basis points
};
BOOST_DESCRIBE_STRUCT(SkillLevelBuffDataField, (), (Key, GroupId, Type, Level, BuffDec, Needs_Level, Multiply_Stat))

struct SkillLevelBuffDataTable : DataTable<SkillLevelBuffDataField> {
    static constexpr std::string_view Name = "SkillLevelBuffDataTable";
};

}  // namespace lf
