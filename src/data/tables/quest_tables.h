#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/tables/completable.h"
#include "data/tables/data_table.h"

namespace lf {

// A daily, repeat or event mission.
struct MissionDataField {
    int Key = 0;
    int MissionName = 0;
    EMissionClassification MissionType{};
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    int RewardGoodsItemID01 = 0;
    int RewardGoodsItemCount01 = 0;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(MissionDataField, (),
                      (Key, MissionName, MissionType, CompletionType, CompletionValue, RewardGoodsItemID01,
                       RewardGoodsItemCount01))

struct MissionDataTable : DataTable<MissionDataField> {
    static constexpr std::string_view Name = "MissionDataTable";
};

// A link in the chain of main quests.
struct MainQuestDataField {
    int Key = 0;
    int MissionName = 0;
    bool GuideOn = false;
    int GuideKey = 0;  // the tutorial that the quest starts
    int NextID = 0;    // -1 on the last
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    int RewardItem = 0;
    int RewardCount = 0;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(MainQuestDataField, (),
                      (Key, MissionName, GuideOn, GuideKey, NextID, CompletionType, CompletionValue, RewardItem,
                       RewardCount))

struct MainQuestDataTable : DataTable<MainQuestDataField> {
    static constexpr std::string_view Name = "MainQuestDataTable";

    // The tutorials that the quests use, each with the first quest that starts it.
    OrderedMap<int, int> GuideKeys;

    void BuildIndexes();
};

// A guide quest. A group is a row of cards, and a card holds several quests.
struct GuideQuestField {
    int Key = 0;
    int Group = 0;
    int GroupOrder = 0;  // the card, from 1
    int Name = 0;
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    RewardMap RewardItems;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(GuideQuestField, (), (Key, Group, GroupOrder, Name, CompletionType, CompletionValue, RewardItems))

struct GuideQuestTable : DataTable<GuideQuestField> {
    static constexpr std::string_view Name = "GuideQuestTable";

    std::map<std::pair<int, int>, std::vector<int>> KeysByGroup;  // by (Group, GroupOrder)
    std::map<int, int> OrderCounts;

    // The quests of one card, and of all cards in order. Both throw std::out_of_range for what the table lacks.
    std::vector<const GuideQuestField*> GetFields(int group, int groupOrder) const;
    std::vector<const GuideQuestField*> GetFields(int group) const;

    void BuildIndexes();
};

// The bonus for clearing CompletionValue quests of a group.
struct GuideQuestRewardField {
    int Key = 0;
    int Group = 0;
    int CompletionValue = 0;
    RewardMap RewardItems;
};
BOOST_DESCRIBE_STRUCT(GuideQuestRewardField, (), (Key, Group, CompletionValue, RewardItems))

struct GuideQuestRewardTable : DataTable<GuideQuestRewardField> {
    static constexpr std::string_view Name = "GuideQuestRewardTable";
};

// A quest that repeats while the player's level is within a band.
struct RepeatQuestField {
    int Key = 0;
    int MissionName = 0;
    int MinLevel = 0;
    int MaxLevel = 0;  // inclusive
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    RewardMap Rewards;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(RepeatQuestField, (),
                      (Key, MissionName, MinLevel, MaxLevel, CompletionType, CompletionValue, Rewards))

struct RepeatQuestTable : DataTable<RepeatQuestField> {
    static constexpr std::string_view Name = "RepeatQuestTable";
};

// The reward for a best-stage milestone.
struct RankingStageRewardDataField {
    int Key = 0;
    int Chapter = 0;
    int StageNo = 0;
    int NameMissionMin = 0;
    int NameMissionMax = 0;
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    int RewardGoodsItemID01 = 0;
    int RewardGoodsItemCount01 = 0;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }
};
BOOST_DESCRIBE_STRUCT(RankingStageRewardDataField, (),
                      (Key, Chapter, StageNo, NameMissionMin, NameMissionMax, CompletionType, CompletionValue,
                       RewardGoodsItemID01, RewardGoodsItemCount01))

struct RankingStageRewardDataTable : DataTable<RankingStageRewardDataField> {
    static constexpr std::string_view Name = "RankingStageRewardDataTable";
};

}  // namespace lf
