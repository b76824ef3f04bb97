/*
 * Numbers the stats and says how their values are read. IsPlainAmount tells whether a stat's value
 * is an amount or basis points, and ToInt turns the chosen bulk into a count of levels.
 * IsPlainAmount tests a range of enum numbers, so the number given to a new stat also decides its
 * unit.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// Every stat that a modifier can raise.
enum class EStats {
    None = 0,
    ATK = 1,
    HP = 2,
    DEF = 3,
    Penetration = 4,
    Hit = 5,
    Miss = 6,
    ATKSpeed = 7,
    MoveSpeed = 8,
    ATKAdd = 9,
    ATKAddBoss = 10,
    ATKSkill = 11,
    ATKPet = 12,
    SkillCoolTime = 13,
    GetGoldPer = 14,
    GetEXPPer = 15,
    StageRewardBoxDropPer = 16,
    StageSkillBoxDropPer = 17,
    StageAccBoxDropPer = 18,
    HPAdd = 19,
    FinalDamageAdd = 20,
    DEFAdd = 21,
    MobATKPer = 22,
    ATKAddAccessorie = 23,
    HPAddAccessorie = 24,
    DEFAddAccessorie = 25,
    ATKAddPet = 30,
    DEFAddPet = 31,
    CriPer = 100,
    CriDmg = 101,
    SuperCriPer = 102,
    SuperCriDmg = 103,
    Superx2CriPer = 104,
    Superx2CriDmg = 105,
    BuffGoldPer = 110,
    BuffEXPPer = 111,
    BuffATKSpeed = 112,
    BuffMoveSpeed = 113,
    AltarATKAdd = 200,
    AltarHPAdd = 201,
    AltarCriDmg = 202,
    AltarGetGoldPer = 203,
    AltarGetEXPPer = 204,
    SlateATKAdd = 300,
    SlateHPAdd = 301,
    SlateCriDmg = 302,
    SlateDEFAdd = 303,
};
// Reflection knows just the enumerators listed here, so a new stat has to be added to this list
// too.
BOOST_DESCRIBE_ENUM(EStats, None, ATK, HP, DEF, Penetration, Hit, Miss, ATKSpeed, MoveSpeed, ATKAdd, ATKAddBoss,
                    ATKSkill, ATKPet, SkillCoolTime, GetGoldPer, GetEXPPer, StageRewardBoxDropPer, StageSkillBoxDropPer,
                    StageAccBoxDropPer, HPAdd, FinalDamageAdd, DEFAdd, MobATKPer, ATKAddAccessorie, HPAddAccessorie,
                    DEFAddAccessorie, ATKAddPet, DEFAddPet, CriPer, CriDmg, SuperCriPer, SuperCriDmg, Superx2CriPer,
                    Superx2CriDmg, BuffGoldPer, BuffEXPPer, BuffATKSpeed, BuffMoveSpeed, AltarATKAdd, AltarHPAdd,
                    AltarCriDmg, AltarGetGoldPer, AltarGetEXPPer, SlateATKAdd, SlateHPAdd, SlateCriDmg, SlateDEFAdd)

// Whether the stat counts in plain amounts. All others count in basis points (10000 = 1.0).
constexpr bool IsPlainAmount(EStats stat) {
    // ATK to Miss are 1 to 6, and ATKPet, 12, stands outside that range. ATKSkill, 11, is
    // therefore in basis points: 2500 means 0.25.
    return (stat >= EStats::ATK && stat <= EStats::Miss) || stat == EStats::ATKPet;
}

// How many levels one tap buys.
enum class EPlayerStatLevelType { X1 = 0, X10 = 1, X100 = 2 };
BOOST_DESCRIBE_ENUM(EPlayerStatLevelType, X1, X10, X100)

constexpr int ToInt(EPlayerStatLevelType bulk) {
    switch (bulk) {
        case EPlayerStatLevelType::X1:
            return 1;
        case EPlayerStatLevelType::X10:
            return 10;
        case EPlayerStatLevelType::X100:
            return 100;
    }
    // Reached only by a value outside the enum, which then counts as no levels.
    return 0;
}

}  // namespace lf
