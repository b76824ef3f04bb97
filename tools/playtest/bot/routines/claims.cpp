/*
 * Collects rewards that are waiting in the mail, the attendance books, the passes, the guide
 * quests and the milestones. For each of these a function reads the game's system and gives the
 * controls to tap, in order, or an empty list. Claim turns such a function into a routine: the
 * list decides whether there is anything to do, and then is tapped through from the bare main
 * screen.
 */
#include <fmt/format.h>

#include "content/attendance/attendance_system.h"
#include "content/guide_quests/guide_quest_system.h"
#include "content/mail/mail_system.h"
#include "content/milestones/ranking_stage_reward_system.h"
#include "content/passes/pass_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "playtest/bot/bot.h"

namespace lf::playtest {
namespace {

constexpr double Period = 90;

// The way to a reward that is waiting; empty when there is none.
using Taps = std::vector<std::string>;

Taps ToMail() {
    return MailSystem::Instance().CanReadAny() ? Taps{"Button_Menu", "Button_Mail", "Button_ReadAll"} : Taps{};
}

Taps ToMilestones() {
    if (!RankingStageRewardSystem::Instance().CanReceiveAny()) return {};
    return {"Button_Menu", "Button_Milestones", "RankingPopupView/Button_ReceiveAll"};
}

Taps ToAttendance() {
    for (const auto& [book, opener, page] :
         {std::tuple{AttendanceSystem::RepeatingBook, "Toggle_Repeat", "Page_Repeat"},
          {AttendanceSystem::NewPlayerBook, "Toggle_New", "Page_New"},
          {AttendanceSystem::ReturnedPlayerBook, "Button_Returned", "Page_Returned"}}) {
        // Only the first book with something to receive is handled; another one waits for a later
        // turn.
        if (!AttendanceSystem::Instance().CanCheckOut(book)) continue;
        return {"Button_Menu", "Button_Attendance", fmt::format("AttendanceBookTabView/{}", opener),
                fmt::format("{}/Button_Receive", page)};
    }
    return {};
}

Taps ToPass() {
    using enum EPassType;
    for (const auto& [type, page, toggle] : {std::tuple{LevelUp, "Journey", "LevelUp"},
                                             {Stage, "Journey", "Stage"},
                                             {DungeonTreasure, "Dungeon", "DungeonTreasure"},
                                             {DungeonEnchant, "Dungeon", "DungeonEnchant"}}) {
        // Groups count from 1, and the number is part of the control's name: group 2 of the Stage
        // pass is Tap_Pass_Stage2, under Toggle_Journey.
        for (int group = 1; group <= PassSystem::GroupCount; ++group) {
            if (!PassSystem::Instance().CanClearAny(type, group)) continue;
            return {"Button_Pass", fmt::format("PassPopupView/Toggle_{}", page),
                    fmt::format("Tap_Pass_{}{}", toggle, group), "Button_ClearAll"};
        }
    }
    return {};
}

Taps ToGuideQuest() {
    const GuideQuestSystem& quests = GuideQuestSystem::Instance();
    for (const auto& [keys, page] :
         {std::pair{GuideQuestSystem::Beginner, "Toggle_Beginner"}, {GuideQuestSystem::Special, "Toggle_Special"}}) {
        for (const GuideQuestField* quest : Table<GuideQuestTable>().GetFields(keys.Group)) {
            // A quest counts only if its day is open and its reward can be received. The first
            // such quest decides which day's page is opened.
            if (!quests.CanAccessOrder(quest->GroupOrder) || !quests.CanReceive(quest->Key)) continue;
            return {"Button_Guide", page, fmt::format("Toggle_Day{}", quest->GroupOrder),
                    "GuideQuestWindowView/Button_ReceiveAll"};
        }
        // Reached only when no quest on this page has a reward waiting. The keys count from 0 and
        // the buttons from 1: i = 2 asks for StartRewardKey + 2 and taps Button_Bonus3.
        for (int i = 0; i < GuideQuestSystem::BonusCount; ++i) {
            if (quests.CanGetBonusRewards(keys.StartRewardKey + i)) {
                return {"Button_Guide", page, fmt::format("Button_Bonus{}", i + 1)};
            }
        }
    }
    return {};
}

// `way` is a plain function pointer, so both lambdas can hold a copy of it.
Routine Claim(std::string name, Taps (*way)()) {
    const auto canStart = [way](Bot& bot) {
        const Taps taps = way();
        // The test for an empty list must come first, since front() is undefined on one.
        return !taps.empty() && bot.IsVisible(taps.front());  // a dungeon hides the side buttons
    };
    return {std::move(name), Period, canStart, [way](Bot& bot) {
                // The way is worked out again rather than kept from canStart, so it fits the state
                // at the time of playing. If it has become empty, nothing is tapped.
                for (const std::string& path : way()) bot.Tap(path);
            }};
}

}  // namespace

void AddClaimRoutines(std::vector<Routine>& routines) {
    routines.push_back(Claim("mail", ToMail));
    routines.push_back(Claim("attendance", ToAttendance));
    routines.push_back(Claim("passes", ToPass));
    routines.push_back(Claim("guide quests", ToGuideQuest));
    routines.push_back(Claim("milestones", ToMilestones));
}

}  // namespace lf::playtest
