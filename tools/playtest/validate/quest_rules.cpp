/*
 * Checks quests, ranking milestones, pass steps and mails row by row for goals that cannot be
 * counted, texts or rows that are not there, and rewards with no count. CheckQuests is the entry:
 * it walks each table with ForEachRow and hands a goal to CheckGoal, or to CheckLastingGoal where
 * the reward may wait. Faults are collected in the Content through RowCheck, so one row can give
 * several. Grants also notes each reward in Content::GrantedItems, so these checks must run before
 * CheckEconomy.
 */
#include <algorithm>

#include "content/completion/completion_checker.h"
#include "content/quests/main_quest_system.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/mail_table.h"
#include "data/tables/pass_table.h"
#include "data/tables/quest_tables.h"
#include "data/tables/shop_table.h"
#include "data/tables/stage_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// The goal's type decides what its value means: the key of a stage for StageClearWithFirst, a
// dungeon's chapter for a key completion, and for other types a number that only has to be above
// 0. No check ends the function, so a goal of type None with value 0 is reported twice.
void CheckGoal(Content& content, const CompletionGoal& goal, const RowCheck& check) {
    check.Require(goal.Type != ECompletionType::None, "CompletionType", "nothing counts toward this goal");
    check.Positive("CompletionValue", goal.Value);
    if (goal.Type == ECompletionType::StageClearWithFirst) {
        check.Refers<StageDataTable>("CompletionValue", goal.Value);
    } else if (IsKeyCompletion(goal.Type)) {
        // Type and chapter must match in the same row. A goal of value 7 is not met by a chapter 7
        // that belongs to another dungeon type.
        const auto isThatLevel = [&goal](const auto& entry) {
            return entry.second.Type == ToDungeonType(goal.Type) && entry.second.Chapter == goal.Value;
        };
        const auto& dungeons = content.Table<DungeonDataTable>().Fields;
        check.Require(std::any_of(dungeons.begin(), dungeons.end(), isThatLevel), "CompletionValue",
                      "the dungeon has no such level");
    }
}

// For a reward that may wait for days to be claimed.
void CheckLastingGoal(Content& content, const CompletionGoal& goal, const RowCheck& check) {
    CheckGoal(content, goal, check);
    check.Require(goal.Type != ECompletionType::CompleteDailyQuest, "CompletionType",
                  "this count starts over each morning, and would take back what was reached");
}

}  // namespace

void CheckQuests(Content& content) {
    ForEachRow<MissionDataTable>(content, [&](const auto& mission, const RowCheck& check) {
        check.Text("MissionName", mission.MissionName);
        CheckGoal(content, mission.Completion(), check);
        check.Grants("RewardGoodsItemID01", mission.RewardGoodsItemID01, mission.RewardGoodsItemCount01);
    });
    ForEachRow<MainQuestDataTable>(content, [&](const auto& quest, const RowCheck& check) {
        check.Text("MissionName", quest.MissionName);
        CheckGoal(content, quest.Completion(), check);
        check.Grants("RewardItem", quest.RewardItem, quest.RewardCount);
        // EndOfChain means that no quest follows, so it is not looked up. Any other NextID must be
        // a key of this same table; only its existence is tested here, not the shape of the chain.
        if (quest.NextID != MainQuestSystem::EndOfChain) check.Refers<MainQuestDataTable>("NextID", quest.NextID);
    });
    ForEachRow<GuideQuestTable>(content, [&](const auto& quest, const RowCheck& check) {
        check.Text("Name", quest.Name);
        CheckLastingGoal(content, quest.Completion(), check);
        check.GrantsAll("RewardItems", quest.RewardItems);
    });
    ForEachRow<GuideQuestRewardTable>(
        content, [](const auto& bonus, const RowCheck& check) { check.GrantsAll("RewardItems", bonus.RewardItems); });
    ForEachRow<RepeatQuestTable>(content, [&](const auto& quest, const RowCheck& check) {
        check.Text("MissionName", quest.MissionName);
        CheckGoal(content, quest.Completion(), check);
        check.GrantsAll("Rewards", quest.Rewards);
    });
    ForEachRow<RankingStageRewardDataTable>(content, [&](const auto& milestone, const RowCheck& check) {
        check.Text("NameMissionMin", milestone.NameMissionMin);
        check.Text("NameMissionMax", milestone.NameMissionMax);
        CheckGoal(content, milestone.Completion(), check);
        // CheckGoal takes any type but None. A milestone is narrower, since without a saved count
        // only the types that pass IsStateCompletion will do.
        check.Require(IsStateCompletion(milestone.CompletionType), "CompletionType",
                      "a milestone's count is not saved");
        check.Grants("RewardGoodsItemID01", milestone.RewardGoodsItemID01, milestone.RewardGoodsItemCount01);
    });
    ForEachRow<PassDataTable>(content, [&](const auto& step, const RowCheck& check) {
        check.Text("MissionName", step.MissionName);
        CheckLastingGoal(content, step.Completion(), check);
        check.Refers<ShopDataTable>("ShopId", step.ShopId);
        // Both tracks are checked in every step, so neither the free nor the paid reward may have
        // a count of 0.
        check.Grants("RewardForFree", step.RewardForFree.first, step.RewardForFree.second);
        check.Grants("RewardForPaid", step.RewardForPaid.first, step.RewardForPaid.second);
    });
    ForEachRow<MailDataTable>(content, [&](const auto& mail, const RowCheck& check) {
        check.Text("Name", mail.Name);
        if (mail.SuccessDec != 0) check.Text("SuccessDec", mail.SuccessDec);
        // ShopID 0 ties the mail to no product. For a key without a row Refers has already
        // reported and gives null, so the limit is read only from a product that exists. With a
        // limit of 3, one purchase would not sell the product out, and the mail would not come.
        if (const auto* product = mail.ShopID != 0 ? check.Refers<ShopDataTable>("ShopID", mail.ShopID) : nullptr) {
            check.Require(product->LimitType != ESalesLimitType::None && product->LimitCount == 1, "ShopID",
                          "the mail comes only while its product is sold out, so that needs a limit of one");
        }
        // A mail may go without a goal, unlike the quests above. None has to be skipped here
        // because CheckGoal would report it.
        if (mail.CompletionType != ECompletionType::None) CheckLastingGoal(content, mail.Completion(), check);
        check.GrantsAll("RewardItems", mail.RewardItems);
    });
}

}  // namespace lf::validate
