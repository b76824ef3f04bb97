#include "playtest/bot/routines/quests.h"

#include <algorithm>

#include "content/missions/mission_system.h"
#include "content/quests/main_quest_system.h"
#include "content/quests/repeat_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/rect_transform.h"
#include "playtest/bot/bot.h"

namespace lf::playtest {
namespace {

constexpr char Frame[] = "HighlighterView/Highlighter";
constexpr double ReactionSeconds = 0.4;

bool IsTrainingAsked() {
    using enum ECompletionType;
    return IsQuestAsking(GrowAttack) || IsQuestAsking(GrowHp) || IsQuestAsking(GrowDefense);
}

// The guide is pointing, or is about to: on a tab that it has just opened, or once the screen is clear. A keen
// player waits for the hand rather than going ahead of it.
bool IsGuided(Bot& bot) {
    if (bot.IsVisible("HighlighterView")) return bot.IsVisible(Frame);
    const auto* tutorial = TutorialSystem::TryGetInstance();
    if (!tutorial || bot.IsVisible("UniversalRewardResultTabView")) return false;
    // The training guide lets go of the button at its first press, and leaves the rest of the levels to the player.
    if (bot.IsVisible("GrowthStatTabView") && IsTrainingAsked()) return false;
    const bool isScreenClear = !tutorial->IsWindowOpen || !tutorial->IsWindowOpen();
    return tutorial->IsRunning() || (tutorial->IsPending() && isScreenClear);
}

void FollowGuide(Bot& bot) {
    if (bot.IsVisible(Frame)) bot.TapAt(RectOf(bot.Find(Frame)).WorldRect().Center());
    bot.Wait(ReactionSeconds);
}

bool CanReceive(EMissionClassification kind) {
    const auto& missions = Table<MissionDataTable>().Fields;
    return std::any_of(missions.begin(), missions.end(), [kind](const auto& entry) {
        return entry.second.MissionType == kind && MissionSystem::Instance().CanReceive(entry.first);
    });
}

Routine ClaimMissions(EMissionClassification kind, std::vector<std::string> taps) {
    return {"missions", 120, [kind](Bot&) { return CanReceive(kind); },
            [taps](Bot& bot) {
                for (const std::string& path : taps) bot.Tap(path);
            }};
}

}  // namespace

bool IsQuestAsking(ECompletionType goal) {
    IReadonlyCompletionChecker* checker = MainQuestSystem::Instance().CompletionChecker();
    return checker && checker->Type == goal && !checker->IsGoal().Value();
}

void AddQuestRoutines(std::vector<Routine>& routines) {
    routines.push_back({"tutorial", 0, IsGuided, FollowGuide});
    routines.push_back({"main quest", 2, [](Bot&) { return MainQuestSystem::Instance().CanNext(); },
                        [](Bot& bot) { bot.Tap("MainMissionView/BtnInteraction"); }});
    routines.push_back(
        {"repeat quest", 10,
         [](Bot& bot) { return RepeatQuestSystem::Instance().CanNext() && bot.IsVisible("RepeatQuestHudView"); },
         [](Bot& bot) { bot.Tap("RepeatQuestHudView/BtnInteraction"); }});
    routines.push_back(ClaimMissions(EMissionClassification::Daily, {"Button_Missions", "MissionPopupView/Toggle_Daily",
                                                                     "MissionPopupView/Button_ReceiveAll"}));
    routines.push_back(
        ClaimMissions(EMissionClassification::Repeat,
                      {"Button_Missions", "MissionPopupView/Toggle_Repeat", "MissionPopupView/Button_ReceiveAll"}));
    routines.push_back(ClaimMissions(EMissionClassification::Event, {"Button_Events", "EventPopupView/Toggle_Missions",
                                                                     "EventMissionPopupView/ButtonReceiveAll"}));
}

}  // namespace lf::playtest
