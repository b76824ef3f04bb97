/*
 * Checks the order and reach of main quests, repeat quests and missions. CheckMainChain follows
 * the links from the first quest and remembers the highest stage asked for and the rewards paid so
 * far, against which it holds the locks and guides of later quests. CheckRepeatQuests looks for
 * levels that no quest covers, and CheckMissions for breaks in the keys of a kind. The three do
 * not depend on each other's results.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/completion/goal_locks.h"
#include "content/missions/mission_system.h"
#include "content/quests/main_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "contracts/item_keys.h"
#include "data/tables/config_table.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/quest_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

using enum ECompletionType;

// What each guide points the player to, and the item that it expects him to own.
struct Guide {
    ECompletionType goal;
    // 0 when the guide expects no item.
    int item = 0;
};
const std::map<int, Guide> Guides{{guides::TrainAttack, {GrowAttack}},
                                  {guides::TrainHealth, {GrowHp}},
                                  {guides::TrainDefense, {GrowDefense}},
                                  {guides::EquipWeapon, {EquipAnyWeapon, item_keys::FirstWeapon}},
                                  {guides::SummonWeapon, {SummonWeapon}},
                                  {guides::SummonArmor, {SummonArmor}},
                                  {guides::EquipArmor, {EquipAnyArmor, item_keys::FirstArmor}}};

void CheckRepeatable(ECompletionType type, const RowCheck& check) {
    check.Require(!IsStateCompletion(type) && type != CompleteDailyQuest, "CompletionType",
                  "a repeating goal must count events, or it pays without progress");
}

// Walks the chain as a player does, with what its earlier quests have made him reach and own.
void CheckMainChain(Content& content) {
    std::set<int> walked, owned;
    int bestStage = 0;
    const MainQuestDataField* quest = RequireRow<MainQuestDataTable>(content, MainQuestSystem::FirstKey);
    // The walk ends when NextID names no row. If the first quest is missing it never starts, and
    // the pass below reports the rows as unreached.
    for (; quest; quest = content.Table<MainQuestDataTable>().Fields.Find(quest->NextID)) {
        const RowCheck check = CheckRow<MainQuestDataTable>(content, quest->Key);
        // Without this break, a chain that leads back into itself would be walked forever.
        if (!check.Require(walked.insert(quest->Key).second, "Key", "the chain comes back to this quest")) break;

        // A goal without a content lock looks up key 0. Finding no lock counts as open, and locks
        // of a kind other than StageClear are not judged here.
        const auto* lock =
            content.Table<ContentLockDataTable>().Fields.Find(ContentLockOf(quest->CompletionType).value_or(0));
        check.Require(!lock || lock->LockType != ELockType::StageClear || lock->LockValue <= bestStage,
                      "CompletionType", "no earlier quest asks for the stage that unlocks this");

        check.Require(quest->GuideOn == (quest->GuideKey != 0), "GuideOn", "must be set exactly with a GuideKey");
        // Guides.at throws on an unknown key, so the key has to pass this check first.
        if (quest->GuideOn && check.Require(Guides.contains(quest->GuideKey), "GuideKey", "there is no such guide")) {
            const Guide& guide = Guides.at(quest->GuideKey);
            check.Require(guide.goal == quest->CompletionType, "GuideKey", "the guide points to another goal");
            check.Require(guide.item == 0 || owned.contains(guide.item), "GuideKey",
                          fmt::format("no earlier quest pays item {}, which the guide points at", guide.item));
        }

        // Done after the checks, so a quest's own stage and reward count only for the quests
        // behind it. max keeps the best stage when a later quest asks for a lower one: 10 and then
        // 5 leaves 10.
        if (quest->CompletionType == StageClearWithFirst) bestStage = std::max(bestStage, quest->CompletionValue);
        owned.insert(quest->RewardItem);
    }
    ForEachRow<MainQuestDataTable>(content, [&walked](const auto& row, const RowCheck& check) {
        check.Require(row.Key != MainQuestSystem::FirstKey || row.NextID != MainQuestSystem::EndOfChain, "NextID",
                      "a save cannot tell a claimed first quest from a new game, so another must follow it");
        check.Require(walked.contains(row.Key), "Key", "the chain never gets here");
    });
}

void CheckRepeatQuests(Content& content) {
    RequireKeysFromOne<RepeatQuestTable>(content);
    // Sorted by MinLevel, which the sweep below depends on.
    std::multimap<int, int> bands;
    ForEachRow<RepeatQuestTable>(content, [&](const auto& quest, const RowCheck& check) {
        CheckRepeatable(quest.CompletionType, check);
        check.Require(!quest.Rewards.empty(), "Rewards", "the card shows the first reward");
        bands.emplace(quest.MinLevel, quest.MaxLevel);
    });

    int covered = 0;
    for (const auto& [low, high] : bands) {
        // A band joins on when it starts no later than the level after the covered ones. Bands
        // 1-10, 8-20 and 25-30 raise covered to 10 and then 20; 25 is above 21, so it stays at 20
        // and level 21 is reported.
        if (low <= covered + 1) covered = std::max(covered, high);
    }
    // A gap belongs to no row, so it is reported at the first quest.
    CheckRow<RepeatQuestTable>(content, 1)
        .Require(std::cmp_greater_equal(covered, content.Table<ConfigDataTable>().GetOr("MaxLv", 1)), "MaxLevel",
                 fmt::format("no quest's band holds level {}", covered + 1));
}

void CheckMissions(Content& content) {
    std::map<EMissionClassification, int> nextKeys{{EMissionClassification::Daily, MissionSystem::FirstDailyKey},
                                                   {EMissionClassification::Repeat, MissionSystem::FirstRepeatKey},
                                                   {EMissionClassification::Event, MissionSystem::FirstEventKey}};
    ForEachRow<MissionDataTable>(content, [&](const auto& mission, const RowCheck& check) {
        // Only a mission that does not repeat may have CompleteDailyQuest as its goal; other goals
        // must count events in missions of any type.
        if (mission.CompletionType != CompleteDailyQuest || IsReaptable(mission.MissionType)) {
            CheckRepeatable(mission.CompletionType, check);
        }
        if (!check.Require(nextKeys.contains(mission.MissionType), "MissionType", "no screen lists it")) return;
        // Takes the expected key and stores the one after this mission's. After a gap the count
        // goes on from the key found, so 1, 2, 5, 6 gives one report, at 5. Kinds may be mixed, as
        // they are counted apart.
        const int expected = std::exchange(nextKeys[mission.MissionType], mission.Key + 1);
        check.Require(mission.Key == expected, "Key", fmt::format("the next key of its kind is {}", expected));
    });
}

}  // namespace

void CheckQuestChains(Content& content) {
    CheckMainChain(content);
    CheckRepeatQuests(content);
    CheckMissions(content);
}

}  // namespace lf::validate
