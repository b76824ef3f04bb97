/*
 * Defines the enums that classify goals, missions, passes, mails and bingo rewards, and lists each
 * for Boost.Describe, so that code can walk the enumerators and their names at compile time.
 * ToDungeonType leads from a goal to its dungeon, and IsReaptable tests a mission's
 * classification.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "contracts/dungeon_types.h"

namespace lf {

// What a goal counts.
enum class ECompletionType {
    None = 0,
    StageClearWithRepeat = 1,
    StageClearWithFirst = 2,
    StageClearWithFirstCount = 3,
    DungeonClearAtTreasure = 4,
    DungeonClearAtEnchant = 5,
    DungeonClearAtMagic = 6,
    DungeonClearAtHoly = 7,
    DungeonClearAtPet = 8,
    // The values are explicit and leave gaps, here from 8 to 10, so a goal can be inserted without
    // renumbering the others.
    HuntMonster = 10,
    HuntBoss = 11,
    PlayGame = 20,
    PlayAds = 21,
    SummonWeapon = 30,
    CombineWeapon = 31,
    EnhanceWeapon = 32,
    SummonArmor = 40,
    CombineArmor = 41,
    EnhanceArmor = 42,
    SummonAccessory = 50,
    CombineAccessory = 51,
    GrowAttack = 60,
    GrowDefense = 61,
    GrowHp = 62,
    ContinueDays = 80,
    Days = 81,
    GrowLevel = 90,
    CompleteDailyQuest = 100,
    EquipAnyWeapon = 101,
    EquipAnyArmor = 102,
    EquipAnySkill = 103,
};
// This list is kept by hand: an enumerator added above but not here still compiles, yet reflection
// does not see it.
BOOST_DESCRIBE_ENUM(ECompletionType, None, StageClearWithRepeat, StageClearWithFirst, StageClearWithFirstCount,
                    DungeonClearAtTreasure, DungeonClearAtEnchant, DungeonClearAtMagic, DungeonClearAtHoly,
                    DungeonClearAtPet, HuntMonster, HuntBoss, PlayGame, PlayAds, SummonWeapon, CombineWeapon,
                    EnhanceWeapon, SummonArmor, CombineArmor, EnhanceArmor, SummonAccessory, CombineAccessory,
                    GrowAttack, GrowDefense, GrowHp, ContinueDays, Days, GrowLevel, CompleteDailyQuest, EquipAnyWeapon,
                    EquipAnyArmor, EquipAnySkill)

enum class EMissionClassification { None = 0, Daily = 1, Repeat = 2, Event = 3 };
BOOST_DESCRIBE_ENUM(EMissionClassification, None, Daily, Repeat, Event)

enum class EPassType {
    None = 0,
    LevelUp = 1,
    Stage = 2,
    // The dungeon passes have their own numbering: Treasure is 100 here but 2 in EDungeonType and
    // 4 as a goal, so casting between these enums gives a wrong value.
    DungeonTreasure = 100,
    DungeonEnchant = 101,
    DungeonMagic = 102,
    DungeonHoly = 103,
};
BOOST_DESCRIBE_ENUM(EPassType, None, LevelUp, Stage, DungeonTreasure, DungeonEnchant, DungeonMagic, DungeonHoly)

enum class EMailType { AutoSend = 1, RepeatSend = 2 };
BOOST_DESCRIBE_ENUM(EMailType, AutoSend, RepeatSend)

enum class EBingoRewardType { LineReward = 1, BoardReward = 2 };
// Neither this enum nor EMailType has an enumerator for 0, so a value-initialized variable of
// either type matches no name.
BOOST_DESCRIBE_ENUM(EBingoRewardType, LineReward, BoardReward)

// The dungeon that a dungeon-clear goal counts. Throws std::out_of_range for every other goal.
EDungeonType ToDungeonType(ECompletionType type);

// Whether a mission of this kind can be completed again and again.
constexpr bool IsReaptable(EMissionClassification classification) {
    return classification == EMissionClassification::Repeat;
}

}  // namespace lf
