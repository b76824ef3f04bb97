/*
 * Builds the extra lookups of the tables and answers queries on settings and guide quests. Each
 * builder walks Fields, so the rows must be loaded first. Lookups of rows hold keys, and a reader
 * goes back to Fields for the row itself.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "data/tables/all_tables.h"

namespace lf {
namespace {

// Groups the row keys by one column, each group ordered by another.
template <class Field, class Group>
std::map<Group, std::vector<int>> GroupKeys(const OrderedMap<int, Field>& fields, Group Field::* group,
                                            int Field::* order) {
    std::map<Group, std::vector<int>> groups;
    for (const auto& [key, row] : fields) groups[row.*group].push_back(key);
    for (auto& [_, keys] : groups) {
        // The key breaks ties, since this sort is not stable. Keys 7, 3 and 5 with order values
        // 10, 20 and 10 come out as 5, 7, 3.
        std::ranges::sort(keys, {}, [&](int key) { return std::pair(fields.at(key).*order, key); });
    }
    return groups;
}

}  // namespace

void BanwordDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) BanWordsTree.AddWord(row.BanWord);
}

void ConfigDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) Values[row.ID] = row.Value;
}

std::uint64_t ConfigDataTable::Get(std::string_view id) const {
    const auto setting = Values.find(id);
    if (setting == Values.end()) throw std::out_of_range(fmt::format("{} has no setting {}", Name, id));
    return setting->second;
}

std::uint64_t ConfigDataTable::GetOr(std::string_view id, std::uint64_t fallback) const {
    // The fallback stands in for a missing setting only; a stored 0 is returned as 0.
    return Values.contains(id) ? Get(id) : fallback;
}

void DrawingListDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) KeyByDrawingID[row.DrawingID][row.Level].push_back(key);
}

void DungeonDataTable::BuildIndexes() { KeysOfDungeonType = GroupKeys(Fields, &Field::Type, &Field::Chapter); }

void GuideQuestTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) {
        KeysByGroup[{row.Group, row.GroupOrder}].push_back(key);
        // Keeps the highest card number, not a tally. GetFields asks for every card from 1 up to
        // it, so a group needs cards without gaps: with 1, 2 and 4 the value is 4, and at() throws
        // on card 3.
        OrderCounts[row.Group] = std::max(OrderCounts[row.Group], row.GroupOrder);
    }
}

std::vector<const GuideQuestField*> GuideQuestTable::GetFields(int group, int groupOrder) const {
    std::vector<const GuideQuestField*> rows;
    // The pointers lead into Fields, so the result must not outlive the table.
    for (const int key : KeysByGroup.at({group, groupOrder})) rows.push_back(&Fields.at(key));
    return rows;
}

std::vector<const GuideQuestField*> GuideQuestTable::GetFields(int group) const {
    std::vector<const GuideQuestField*> rows;
    for (int order = 1; order <= OrderCounts.at(group); ++order) {
        std::ranges::copy(GetFields(group, order), std::back_inserter(rows));
    }
    return rows;
}

void ItemLevelBuffDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) KeysByTypeLevel[row.Type][row.Level] = key;
}

void MainQuestDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) {
        if (row.GuideOn && !GuideKeys.contains(row.GuideKey)) GuideKeys[row.GuideKey] = key;
    }
}

void PassDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) {
        // A new group starts with this key as both ends; try_emplace leaves a known one as it is.
        // Keys 12, 10, 11 give 12-12, then 10-12, then no change, so row order does not matter.
        auto& range = KeyRangeOfGroup[row.Type].try_emplace(row.Group, StartAndEndKey{key, key}).first->second;
        range = {std::min(range.StartKey, key), std::max(range.EndKey, key)};
    }
}

void RandomboxlistDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) KeysByDrawingID[row.DrawingID].push_back(key);
}

void RewardDailyDataTable::BuildIndexes() {
    KeysByGroup = GroupKeys(Fields, &Field::RewardDailyGroup, &Field::LoginDay);
}

void ShopDataTable::BuildIndexes() {
    // IsActivate is not checked, so the index lists inactive products too.
    for (const auto& [key, row] : Fields) KeysByType[row.TabID][key] = key;
}

void SkillGradePrefabDataTable::BuildIndexes() {
    KeysByGroup = GroupKeys(Fields, &Field::Groupkey, &Field::SkillStepLv);
}

void StageDataTable::BuildIndexes() {
    for (const auto& [key, row] : Fields) KeysInChapter[row.Chapter][row.StageNo] = key;
}

}  // namespace lf
