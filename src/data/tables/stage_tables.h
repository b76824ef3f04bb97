#pragma once

#include <array>
#include <map>
#include <string>

#include "data/tables/data_table.h"

namespace lf {

// A stage, under the key chapter x 100 + stage number. Penetration and Hit are what the player is advised to have.
struct StageDataField {
    int Key = 0;
    int Chapter = 0;
    int ChapterName = 0;
    int StageNo = 0;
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
    int Penetration = 0;
    int Hit = 0;
    bool Cleared = false;
};
BOOST_DESCRIBE_STRUCT(StageDataField, (),
                      (Key, Chapter, ChapterName, StageNo, TurrainName, BoundaryName, BGM, MobID01, MobCount01, MobID02,
                       MobCount02, WaveCount, BossMobID, ClearTime, Penetration, Hit, Cleared))

struct StageDataTable : DataTable<StageDataField> {
    static constexpr std::string_view Name = "StageDataTable";

    // Stage keys by chapter and stage number.
    std::map<int, std::map<int, int>> KeysInChapter;

    void BuildIndexes();
};

// What one clear of the stage with the same key pays.
struct StageRewardDataField {
    int Key = 0;
    int Chapter = 0;
    int ChapterName = 0;
    int StageNo = 0;
    int Nextstage = 0;
    int StageRewardEXP = 0;
    int StageRewardGold = 0;
    int StageType = 0;
    RewardMap RewardItems;
    int RewardEquipItemIDPercent = 0;  // per million, for one of RewardItemID
    std::array<int, 8> RewardItemID{};
    int RewardSkillItemIDPercent = 0;  // per million, for one of RewardSkillID
    std::array<int, 5> RewardSkillID{};

    static constexpr int RepeatStageType = 2;
    bool IsRepeatable() const { return StageType == RepeatStageType; }
};
BOOST_DESCRIBE_STRUCT(StageRewardDataField, (),
                      (Key, Chapter, ChapterName, StageNo, Nextstage, StageRewardEXP, StageRewardGold, StageType,
                       RewardItems, RewardEquipItemIDPercent, RewardItemID, RewardSkillItemIDPercent, RewardSkillID))

struct StageRewardDataTable : DataTable<StageRewardDataField> {
    static constexpr std::string_view Name = "StageRewardDataTable";
};

// A monster. Its health is HP x (ExponentValue_HP x 0.0001)^MonsterLevel.
struct MonsterDataField {
    int Key = 0;
    int MonsterName = 0;
    int MonsterLevel = 0;
    std::string ResourceId;  // its object template
    int ATK = 0;
    int HP = 0;
    int ExponentValue_HP = 0;
    int DEF = 0;
    int Penetration = 0;
    int Hit = 0;
    int Miss = 0;
    int ATKSpeed = 0;     // thousandths
    int ATKCooltime = 0;  // milliseconds
    int MoveSpeed = 0;    // thousandths of a unit a second
};
BOOST_DESCRIBE_STRUCT(MonsterDataField, (),
                      (Key, MonsterName, MonsterLevel, ResourceId, ATK, HP, ExponentValue_HP, DEF, Penetration, Hit,
                       Miss, ATKSpeed, ATKCooltime, MoveSpeed))

struct MonsterDataTable : DataTable<MonsterDataField> {
    static constexpr std::string_view Name = "MonsterDataTable";
};

}  // namespace lf
