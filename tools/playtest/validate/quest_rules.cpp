#include "data/tables/mail_table.h"
#include "data/tables/pass_table.h"
#include "data/tables/quest_tables.h"
#include "data/tables/shop_table.h"
#include "data/tables/stage_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

constexpr int NoNextQuest = -1;

void CheckGoal(const CompletionGoal& goal, const RowCheck& check) {
    if (goal.Type == ECompletionType::StageClearWithFirst) check.Refers<StageDataTable>("CompletionValue", goal.Value);
}

}  // namespace

void CheckQuests(Content& content) {
    ForEachRow<MissionDataTable>(content, [](const auto& mission, const RowCheck& check) {
        check.Text("MissionName", mission.MissionName);
        CheckGoal(mission.Completion(), check);
        check.Grants("RewardGoodsItemID01", mission.RewardGoodsItemID01, mission.RewardGoodsItemCount01);
    });
    ForEachRow<MainQuestDataTable>(content, [](const auto& quest, const RowCheck& check) {
        check.Text("MissionName", quest.MissionName);
        CheckGoal(quest.Completion(), check);
        check.Grants("RewardItem", quest.RewardItem, quest.RewardCount);
        if (quest.NextID != NoNextQuest) check.Refers<MainQuestDataTable>("NextID", quest.NextID);
    });
    ForEachRow<GuideQuestTable>(content, [](const auto& quest, const RowCheck& check) {
        check.Text("Name", quest.Name);
        CheckGoal(quest.Completion(), check);
        check.GrantsAll("RewardItems", quest.RewardItems);
    });
    ForEachRow<GuideQuestRewardTable>(
        content, [](const auto& bonus, const RowCheck& check) { check.GrantsAll("RewardItems", bonus.RewardItems); });
    ForEachRow<RepeatQuestTable>(content, [](const auto& quest, const RowCheck& check) {
        check.Text("MissionName", quest.MissionName);
        CheckGoal(quest.Completion(), check);
        check.GrantsAll("Rewards", quest.Rewards);
    });
    ForEachRow<RankingStageRewardDataTable>(content, [](const auto& milestone, const RowCheck& check) {
        check.Text("NameMissionMin", milestone.NameMissionMin);
        check.Text("NameMissionMax", milestone.NameMissionMax);
        CheckGoal(milestone.Completion(), check);
        check.Grants("RewardGoodsItemID01", milestone.RewardGoodsItemID01, milestone.RewardGoodsItemCount01);
    });
    ForEachRow<PassDataTable>(content, [](const auto& step, const RowCheck& check) {
        check.Text("MissionName", step.MissionName);
        CheckGoal(step.Completion(), check);
        check.Refers<ShopDataTable>("ShopId", step.ShopId);
        check.Grants("RewardForFree", step.RewardForFree.first, step.RewardForFree.second);
        check.Grants("RewardForPaid", step.RewardForPaid.first, step.RewardForPaid.second);
    });
    ForEachRow<MailDataTable>(content, [](const auto& mail, const RowCheck& check) {
        check.Text("Name", mail.Name);
        if (mail.SuccessDec != 0) check.Text("SuccessDec", mail.SuccessDec);
        if (mail.ShopID != 0) check.Refers<ShopDataTable>("ShopID", mail.ShopID);
        CheckGoal(mail.Completion(), check);
        check.GrantsAll("RewardItems", mail.RewardItems);
    });
}

}  // namespace lf::validate
