/*
 * Checks skills, the steps in each skill's group and the bonuses for skill levels. CheckSkills
 * derives a skill's key and type from its place in the table, and ties it to its texts, lock, book
 * and group. CheckStep looks at one step alone, while the loop after it compares neighbours within
 * a group. Prices of steps go through Costs, which notes them for CheckEconomy.
 */
#include "contracts/item_keys.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// Each active skill has an animation trigger of its own, and the skill tab finds a skill by its place.
constexpr int ActiveSkills = 12;
constexpr int FirstPassive = 100;

// An item ID of 0 or below leaves that price slot unused, and its count is not looked at. The
// checks after the return apply to Active steps only.
void CheckStep(const SkillGradePrefabDataField& step, const RowCheck& check) {
    if (step.NeedItemID1 > 0) check.Costs("NeedItemID1", step.NeedItemID1, step.NeedItemCount1);
    if (step.NeedItemID2 > 0) check.Costs("NeedItemID2", step.NeedItemID2, step.NeedItemCount2);
    if (step.NeedItemID3 > 0) check.Costs("NeedItemID3", step.NeedItemID3, step.NeedItemCount3);
    if (step.SkillType != ESkillType::Active) return;
    check.Address("SkillGradePrefab", step.SkillGradePrefab);
    check.Positive("AttackRange", step.AttackRange);
    check.Positive("HItCount", step.HItCount);
    // The cooldown must stay above 0 after all reductions. With a CoolTime of 10 and a
    // LevelUp_CoolTime of 0.5, a MaxLv of 19 leaves 0.5 and passes, while 20 leaves nothing and is
    // reported.
    check.Require(step.CoolTime > step.LevelUp_CoolTime * static_cast<float>(step.MaxLv), "LevelUp_CoolTime",
                  "leaves no cooldown at the highest level");
}

}  // namespace

void CheckSkills(Content& content) {
    const auto& steps = content.Table<SkillGradePrefabDataTable>();
    // Catches a table that ends too early: with skills 1 to 11 alone, every row would pass the
    // loop below.
    RequireRow<SkillDataTable>(content, ActiveSkills);
    int place = 0;
    ForEachRow<SkillDataTable>(content, [&](const SkillDataField& skill, const RowCheck& check) {
        const bool isActive = place < ActiveSkills;
        // Places count from 0, so places 0 to 11 expect keys 1 to 12, and place 12 expects 100 +
        // 12 - 12 = 100. A missing skill shifts all later places, so each row after it is reported
        // too.
        check.Require(skill.Key == (isActive ? 1 + place : FirstPassive + place - ActiveSkills), "Key",
                      "the keys must run 1 to 12, then from 100 on");
        ++place;
        check.Require(skill.SkillType == (isActive ? ESkillType::Active : ESkillType::Passive), "SkillType",
                      "skills 1 to 12 are Active, the others Passive");
        // A new player's deck takes the skills without a lock, whatever their type.
        if (!isActive) check.Positive("LockValue", skill.LockValue);
        check.Text("Name", skill.Name);
        check.Text("Des", skill.Des);
        check.Picture("Icon", skill.Icon);
        check.Lock(skill.LockType, skill.LockValue, skill.LockName);
        // The book's key follows from the skill's: skill 3 needs item SkillBookBase + 3. A missing
        // book is reported on the skill's row, a wrong type on the row of the item.
        if (const auto* book = check.Refers<ItemDataTable>("Key", item_keys::SkillBookBase + skill.Key)) {
            const EItemTypes bookType = isActive ? EItemTypes::ActiveSkillBook : EItemTypes::PassiveSkillBook;
            CheckRow<ItemDataTable>(content, book->Key)
                .Require(book->Type == bookType, "Type", "must be the book of a skill of this type");
        }

        const auto group = steps.KeysByGroup.find(skill.Groupkey);
        // The first half guards the second, which may not follow the iterator of a missing group.
        // The front key stands for the lowest step only because the levels must rise, as checked
        // below.
        check.Require(group != steps.KeysByGroup.end() && steps.Fields.at(group->second.front()).SkillStepLv <= 1,
                      "Groupkey", "the group needs a step from level 0 or 1");
    });
    ForEachRow<SkillGradePrefabDataTable>(content, CheckStep);
    // A skill's step is the last one whose level it has reached, so a group must rise.
    for (const auto& [group, keys] : steps.KeysByGroup) {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            CheckRow<SkillGradePrefabDataTable>(content, keys[i])
                .Require(steps.Fields.at(keys[i]).SkillStepLv > steps.Fields.at(keys[i - 1]).SkillStepLv, "SkillStepLv",
                         "must rise within its group");
        }
    }

    RequireKeysFromOne<SkillLevelBuffDataTable>(content);
    int threshold = 0;
    ForEachRow<SkillLevelBuffDataTable>(content, [&](const auto& bonus, const RowCheck& check) {
        check.Text("BuffDec", bonus.BuffDec);
        check.Require(bonus.Level == bonus.Key - 1, "Level", "must be Key - 1");
        // Compares with the threshold of the row before and stores this one. Starting from 0, the
        // thresholds 5, 10, 8 give one report, for the 8.
        check.Require(bonus.Needs_Level > std::exchange(threshold, bonus.Needs_Level), "Needs_Level", "must rise");
    });
}

}  // namespace lf::validate
