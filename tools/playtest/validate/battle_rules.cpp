/*
 * Checks the tables of stages, dungeons, their rewards and monsters against what battles and their
 * screens rely on. Row rules run through ForEachRow with a RowCheck that files the complaint under
 * that row. Rules that span several rows, such as complete chapters or consecutive dungeon keys,
 * run in loops of their own and are pinned to one row that stands for the group. Stages and
 * dungeons share the checks of their common columns.
 */
#include "contracts/item_keys.h"
#include "contracts/stage_types.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/growth_tables.h"
#include "data/tables/stage_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// After a defeat, play falls back to a repeatable stage; it should never be far.
constexpr int LatestFirstRepeatable = 5;
// Applies to both the normal and the sweep rewards of a dungeon.
constexpr std::size_t RewardSlotsOfCard = 5;

// The columns that stages and dungeons share.
void CheckFight(const auto& fight, const RowCheck& check) {
    check.Address("TurrainName", fight.TurrainName);
    check.Address("BoundaryName", fight.BoundaryName);
    check.Refers<MonsterDataTable>("MobID01", fight.MobID01);
    check.Refers<MonsterDataTable>("MobID02", fight.MobID02);
    check.Refers<MonsterDataTable>("BossMobID", fight.BossMobID);
    check.Positive("WaveCount", fight.WaveCount);
    check.Positive("ClearTime", fight.ClearTime);
}

// Either count may be zero as long as the sum is not. It stands apart from CheckFight because
// Upgrade dungeons are exempt.
void CheckMonsterCounts(const auto& fight, const RowCheck& check) {
    check.Require(fight.MobCount01 + fight.MobCount02 > 0, "MobCount01", "a wave without monsters never ends");
}

void CheckStages(Content& content) {
    // Asked for by itself, since an empty table would give the loops below nothing to check.
    RequireRow<StageDataTable>(content, MakeStageKey(1, 1));
    ForEachRow<StageDataTable>(content, [&](const StageDataField& stage, const RowCheck& check) {
        // Chapter 2, stage 7 must have key 207. The limit on StageNo keeps each chapter within its
        // own hundred.
        check.Require(stage.Key == MakeStageKey(stage.Chapter, stage.StageNo) && stage.Chapter >= 1 &&
                          stage.StageNo >= 1 && stage.StageNo <= StagesPerChapter,
                      "Key", "must be Chapter x 100 + StageNo, with StageNo from 1 to 50");
        check.Text("ChapterName", stage.ChapterName);
        // Together with the opposite check on the reward rows, this makes stages and rewards match
        // one to one.
        check.Refers<StageRewardDataTable>("Key", stage.Key);
        CheckFight(stage, check);
        CheckMonsterCounts(stage, check);
    });

    // Takes the number of chapters, not the highest one, so chapters must run from 1. With only
    // chapters 1 and 3 the count is 2, and the loop then asks for the stages of the absent chapter
    // 2.
    const int chapters = static_cast<int>(content.Table<StageDataTable>().KeysInChapter.size());
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        bool isRepeatableEarly = false;
        for (int stage = 1; stage <= StagesPerChapter; ++stage) {
            RequireRow<StageDataTable>(content, MakeStageKey(chapter, stage));
            // Null when the stage has no reward row; such a stage does not count as repeatable,
            // and its absence is left to the check of "Key" above.
            const auto* reward = content.Table<StageRewardDataTable>().Fields.Find(MakeStageKey(chapter, stage));
            isRepeatableEarly |= stage <= LatestFirstRepeatable && reward && reward->IsRepeatable();
        }
        // The rule concerns five rows, so the complaint goes to the chapter's first: for chapter
        // 2, stages 201 to 205 are examined and row 201 is named.
        CheckRow<StageRewardDataTable>(content, MakeStageKey(chapter, 1))
            .Require(isRepeatableEarly, "StageType", "one of a chapter's first five stages must be repeatable");
    }

    ForEachRow<StageRewardDataTable>(content, [](const StageRewardDataField& reward, const RowCheck& check) {
        check.Refers<StageDataTable>("Key", reward.Key);
        check.Grants("StageRewardGold", item_keys::Gold, reward.StageRewardGold);
        check.Grants("StageRewardEXP", item_keys::Exp, reward.StageRewardEXP);
        check.GrantsAll("RewardItems", reward.RewardItems);
        check.Chance("RewardEquipItemIDPercent", reward.RewardEquipItemIDPercent);
        check.Chance("RewardSkillItemIDPercent", reward.RewardSkillItemIDPercent);
        for (const int item : reward.RewardItemID) check.Grants("RewardItemID", item);
        for (const int item : reward.RewardSkillID) check.Grants("RewardSkillID", item);
    });
}

void CheckDungeon(const DungeonDataField& dungeon, const RowCheck& check) {
    using enum EDungeonType;
    check.Text("DungeonName", dungeon.DungeonName);
    check.Text("DungeonGuide", dungeon.DungeonGuide);
    CheckFight(dungeon, check);
    // Refers hands back the row it found, so the two rows are compared only if the reward exists.
    if (const auto* reward = check.Refers<DungeonRewardDataTable>("Key", dungeon.Key)) {
        check.Require(reward->Type == dungeon.Type && reward->Chapter == dungeon.Chapter, "Type",
                      "Type and Chapter must equal those of the reward row");
    }
    // An Upgrade dungeon is tied to its advancement by key: subtracting the base must give an
    // existing row. It returns here because the sweep item and monster counts below do not apply
    // to it.
    if (dungeon.Type == Upgrade) {
        check.Refers<AdvancementDataTable>("Key", dungeon.Key - AdvancementDungeonKeyBase);
        return;
    }
    // Require tells whether the condition held. A kind without a scene stops here, before its
    // sweep item is looked up.
    if (!check.Require(dungeon.Type != None && dungeon.Type != Honor && dungeon.Type != Wing, "Type", "has no scene"))
        return;

    check.Costs("Type", GetSweepItemKey(dungeon.Type));
    CheckMonsterCounts(dungeon, check);
    if (dungeon.Type == Treasure) check.Positive("ClearCount", dungeon.ClearCount);
    // Stricter than the sum checked above: here neither monster count may be zero.
    if (dungeon.Type == Magic) {
        check.Positive("MobCount01", dungeon.MobCount01);
        check.Positive("MobCount02", dungeon.MobCount02);
    }
    // With monster counts of 20 and 10, WaveCount must be 31. In these two kinds the column is a
    // number of kills, not of waves.
    if (dungeon.Type == Holy || dungeon.Type == Pet) {
        check.Require(dungeon.WaveCount == dungeon.MobCount01 + dungeon.MobCount02 + 1, "WaveCount",
                      "counts the kills of a clear here, so it must be both monster counts + 1");
    }
}

void CheckDungeons(Content& content) {
    using enum EDungeonType;
    ForEachRow<DungeonDataTable>(content, CheckDungeon);

    // The entry screen pages through a kind's levels by adding 1 to the key.
    const auto& table = content.Table<DungeonDataTable>();
    // Upgrade is not listed, as its keys follow the advancements.
    for (const EDungeonType type : {Enchant, Treasure, Magic, Holy, Pet}) {
        const auto keys = table.KeysOfDungeonType.find(type);
        if (keys == table.KeysOfDungeonType.end()) {
            // The row is left blank because a kind without levels has none to name.
            content.Report({TablePath(table.Name), "", "Type",
                            fmt::format("no levels of {}", boost::describe::enum_to_string(type, ""))});
            continue;
        }
        // Starts one below the first key so that the first level passes.
        int previous = keys->second.front() - 1;
        for (const int key : keys->second) {
            CheckRow<DungeonDataTable>(content, key)
                .Require(key == std::exchange(previous, key) + 1, "Key", "the levels of a kind need consecutive keys");
        }
        // After the loop, previous is the kind's last key. If that is 210, a row 211 would let the
        // entry screen page on into another kind.
        CheckRow<DungeonDataTable>(content, previous)
            .Require(!table.Fields.contains(previous + 1), "Key", "another kind follows without a gap");
    }

    ForEachRow<DungeonRewardDataTable>(content, [](const DungeonRewardDataField& reward, const RowCheck& check) {
        check.Refers<DungeonDataTable>("Key", reward.Key);
        check.GrantsAll("RewardItems", reward.RewardItems);
        check.GrantsAll("SweepRewardItems", reward.SweepRewardItems);
        check.Require(reward.RewardItems.size() <= RewardSlotsOfCard, "RewardItems", "a card shows only five");
        check.Require(reward.SweepRewardItems.size() <= RewardSlotsOfCard, "SweepRewardItems",
                      "a card shows only five");
    });
}

}  // namespace

void CheckBattle(Content& content) {
    CheckStages(content);
    CheckDungeons(content);
    ForEachRow<MonsterDataTable>(content, [](const MonsterDataField& monster, const RowCheck& check) {
        check.Text("MonsterName", monster.MonsterName);
        check.Address("ResourceId", monster.ResourceId);
        // Zero is rejected here, as Positive asks for more than that.
        check.Positive("HP", monster.HP);
        check.Positive("ExponentValue_HP", monster.ExponentValue_HP);
        check.Positive("ATKSpeed", monster.ATKSpeed);
        check.Require(monster.Hit > 0, "Hit", "a monster without accuracy nearly always misses");
    });
}

}  // namespace lf::validate
