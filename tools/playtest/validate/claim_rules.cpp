// The key layouts that the screens of attendance, passes, guide quests, milestones and mail rely on.
#include "content/attendance/attendance_system.h"
#include "content/guide_quests/guide_quest_system.h"
#include "content/passes/pass_system.h"
#include "data/tables/mail_table.h"
#include "data/tables/quest_tables.h"
#include "data/tables/shop_table.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// The number of rewards that a mail's card can show.
constexpr int MailRewardSlots = 4;

// Checks that each attendance book fills its page in order. Rows of all books are read in one
// pass, with a running day count for each book.
void CheckAttendance(Content& content) {
    // Maps each book to the number of day cells on its page. A book that is absent here counts as
    // having no screen.
    const std::map<int, int> cellsOfBook{{AttendanceSystem::RepeatingBook, 28},
                                         {AttendanceSystem::NewPlayerBook, 8},
                                         {AttendanceSystem::ReturnedPlayerBook, 8}};
    std::map<int, int> days;
    ForEachRow<RewardDailyDataTable>(content, [&](const RewardDailyDataField& day, const RowCheck& check) {
        const int book = day.RewardDailyGroup;
        // Returning here also keeps an unknown book out of the day count and away from at(), which
        // throws for a missing key.
        if (!check.Require(cellsOfBook.contains(book), "RewardDailyGroup", "no screen shows this book")) return;
        // The counter grows with each row whatever the day says, so after days 1, 2, 4 a day 5 is
        // reported too, since 4 was expected.
        check.Require(day.LoginDay == ++days[book], "LoginDay", "a book's days must run from 1 without gaps");
        check.Require(day.LoginDay <= cellsOfBook.at(book), "LoginDay", "the page has no room for this day");
        check.Require(day.RewardItems.size() == 1, "RewardItems", "a day's cell shows exactly one reward");
    });
    for (const auto& [book, cells] : cellsOfBook) {
        // A book without days has no row to blame, so the complaint is filed under row 1.
        CheckRow<RewardDailyDataTable>(content, 1)
            .Require(days.contains(book), "RewardDailyGroup", fmt::format("book {} has no days", book));
    }
}

// Groups the pass steps by type and group number. The first step met in a group is the standard
// for its later ones.
void CheckPasses(Content& content) {
    std::map<std::pair<EPassType, int>, const PassDataField*> firstSteps;
    std::map<std::pair<EPassType, int>, int> stepCounts;
    std::set<int> products;
    ForEachRow<PassDataTable>(content, [&](const PassDataField& step, const RowCheck& check) {
        const std::pair group{step.Type, step.Group};
        // try_emplace leaves an existing entry alone and returns it either way, so this is the
        // group's first step, or the current one if the group is new.
        const PassDataField& first = *firstSteps.try_emplace(group, &step).first->second;
        const int index = stepCounts[group]++;
        // If the first step has key 31, the third, with index 2, must have key 33.
        check.Require(step.Key == first.Key + index, "Key", "the steps of a group must have consecutive keys");
        check.Require(index < PassSystem::MaxStepCount, "Group", "the screen has no card for this step");
        check.Require(step.ShopId == first.ShopId, "ShopId", "a group has one product");

        const ShopDataField* product = content.Table<ShopDataTable>().Fields.Find(step.ShopId);
        // The product is examined once per group, at the first step. Going on for later steps
        // would make the insert below fail on the group's own product. An unknown product leaves
        // nothing to compare.
        if (index > 0 || !product) return;
        check.Require(products.insert(step.ShopId).second, "ShopId", "another group has this product");
        check.Require(product->TabID == EShopItemType::Pass && product->LimitType == ESalesLimitType::PerAccount,
                      "ShopId", "must be a pass product that is sold once per account");
        check.Require(product->Price_KRW == step.PriceKrw, "PriceKrw", "differs from the product's price");
    });

    using enum EPassType;
    // Works on the finished counts, so it must follow the pass over the rows. Groups enter the map
    // only through a row, which makes contains a test for at least one step.
    for (const EPassType type : {LevelUp, Stage, DungeonTreasure, DungeonEnchant}) {
        for (int group = 1; group <= PassSystem::GroupCount; ++group) {
            CheckRow<PassDataTable>(content, 1)
                .Require(stepCounts.contains({type, group}), "Group",
                         fmt::format("pass type {} has no group {}", std::to_underlying(type), group));
        }
    }
}

// Checks one quest group and then its bonuses. The bonus checks need the quest count and so must
// come after the row loop.
void CheckGuideGroup(Content& content, GuideQuestSystem::GroupKeys keys) {
    int count = 0;
    int day = 0;
    ForEachRow<GuideQuestTable>(content, [&](const GuideQuestField& quest, const RowCheck& check) {
        if (quest.Group != keys.Group) return;
        // The count grows only for rows of this group, so its keys must be consecutive wherever
        // other groups lie.
        check.Require(quest.Key == keys.StartKey + count++, "Key",
                      fmt::format("the group's keys must run from {} without gaps", keys.StartKey));
        // A quest belongs to the current day or the next: 1, 1, 2, 3 passes, while 1, 3 fails at
        // 3. The test for day > 0 keeps a first quest with day 0 from passing.
        check.Require(quest.GroupOrder == day + 1 || (day > 0 && quest.GroupOrder == day), "GroupOrder",
                      "days must run from 1 without gaps");
        check.Require(!quest.RewardItems.empty(), "RewardItems", "empty");
        day = quest.GroupOrder;
    });
    // Since days may not skip, ending at DayCount means that no day of the screen is left without
    // quests. A group with no quests ends at 0.
    CheckRow<GuideQuestTable>(content, keys.StartKey)
        .Require(day == GuideQuestSystem::DayCount, "GroupOrder",
                 fmt::format("the screen has {} days", GuideQuestSystem::DayCount));

    for (int i = 0; i < GuideQuestSystem::BonusCount; ++i) {
        const auto* bonus = RequireRow<GuideQuestRewardTable>(content, keys.StartRewardKey + i);
        // A missing bonus row does not stop the others from being checked.
        if (!bonus) continue;
        const RowCheck check = CheckRow<GuideQuestRewardTable>(content, bonus->Key);
        check.Require(bonus->Group == keys.Group, "Group", fmt::format("this key belongs to group {}", keys.Group));
        // A bonus that asks for more quests than the group holds could never be reached.
        check.Require(bonus->CompletionValue <= count, "CompletionValue", "the group has fewer quests");
        check.Require(!bonus->RewardItems.empty(), "RewardItems", "empty");
    }
}

void CheckMail(const MailDataField& mail, const RowCheck& check) {
    check.Require(mail.SendTimeTicks >= 0 && mail.SendTime() < std::chrono::days(1), "SendTimeTicks",
                  "not a time of day");
    // SuccessDec may stay 0 only for mail that has no condition.
    check.Require(mail.CompletionType == ECompletionType::None || mail.SuccessDec != 0, "SuccessDec",
                  "a condition needs a text");
    check.Require(std::ssize(mail.RewardItems) <= MailRewardSlots, "RewardItems", "more than the card can show");
}

}  // namespace

void CheckClaims(Content& content) {
    CheckAttendance(content);
    CheckPasses(content);
    CheckGuideGroup(content, GuideQuestSystem::Beginner);
    CheckGuideGroup(content, GuideQuestSystem::Special);
    RequireKeysFromOne<RankingStageRewardDataTable>(content);
    // Mail rows are judged one by one, without a rule that spans rows.
    ForEachRow<MailDataTable>(content, CheckMail);
}

}  // namespace lf::validate
