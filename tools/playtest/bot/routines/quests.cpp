/*
 * Does what the game itself points the player to: the tutorial's hand, the main and repeat quests,
 * and mission rewards. The routines for quests and missions keep no state and just tap when their
 * system says that something can be received. The tutorial routine has a memory, Guidance, which
 * its condition reads and its action updates. IsQuestAsking is the link to the other routines,
 * which use it to put the current goal first.
 */
#include "playtest/bot/routines/quests.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>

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

// The training guide lets go of the stat's button at its first press; a guided player goes on pressing it until the
// quest is done.
struct Guidance {
    // Where the hand last pointed, if that was one of the three training buttons; otherwise empty.
    std::optional<Vec2> TrainingButton;
};

bool IsTrainingButton(Bot& bot, Vec2 at) {
    // The buttons are looked up only while their page is showing.
    if (!bot.IsVisible("GrowthStatTabView")) return false;
    for (const char* stat : {"ATK", "HP", "DEF"}) {
        const Vec2 button =
            RectOf(bot.Find(fmt::format("GrowthStatTabView/Card_{}/Button_LeveUp", stat))).WorldRect().Center();
        // The highlighter gives a position and not the button it stands for, so the centres are
        // compared, with some tolerance for rounding.
        if (glm::distance(button, at) < 1) return true;
    }
    return false;
}

// The guide is pointing, or is about to: on a tab that it has just opened, or once the screen is clear. A keen
// player waits for the hand rather than going ahead of it.
bool IsGuided(Bot& bot, const Guidance& guidance) {
    // The view can be up without its frame. Then there is nothing to tap yet, and the answer is no
    // whatever the tutorial's state.
    if (bot.IsVisible("HighlighterView")) return bot.IsVisible(Frame);
    const auto* tutorial = TutorialSystem::TryGetInstance();
    if (!tutorial || bot.IsVisible("UniversalRewardResultTabView")) return false;
    // Comes before the tutorial's own state, because the guide may have let go while the quest
    // still needs more presses.
    if (guidance.TrainingButton && IsTrainingAsked()) return true;
    // The window check is a callback that may be unset; without it the screen counts as clear. A
    // clear screen matters only to a pending guide, as a running one is followed regardless.
    const bool isScreenClear = !tutorial->IsWindowOpen || !tutorial->IsWindowOpen();
    return tutorial->IsRunning() || (tutorial->IsPending() && isScreenClear);
}

void FollowGuide(Bot& bot, Guidance& guidance) {
    if (bot.IsVisible(Frame)) {
        const Vec2 target = RectOf(bot.Find(Frame)).WorldRect().Center();
        // Set anew at each pointing, so a hand that moves on to something else also ends the
        // repeated training presses.
        guidance.TrainingButton = IsTrainingButton(bot, target) ? std::optional(target) : std::nullopt;
        bot.TapAt(target);
    } else if (guidance.TrainingButton && IsTrainingAsked()) {
        bot.TapAt(*guidance.TrainingButton);
    } else {
        // Nothing to tap: the guide is about to point, or the training quest is done. The turn
        // passes with the pause below, and the old position is dropped.
        guidance.TrainingButton.reset();
    }
    bot.Wait(ReactionSeconds);
}

bool CanReceive(EMissionClassification kind) {
    const auto& missions = Table<MissionDataTable>().Fields;
    return std::any_of(missions.begin(), missions.end(), [kind](const auto& entry) {
        // The kind is compared first, so the mission system is asked only about missions of that
        // kind.
        return entry.second.MissionType == kind && MissionSystem::Instance().CanReceive(entry.first);
    });
}

Routine ClaimMissions(EMissionClassification kind, std::vector<std::string> taps) {
    return {"missions", 120, [kind](Bot&) { return CanReceive(kind); },
            [taps](Bot& bot) {
                // The order matters: the first tap opens the popup, the second picks the tab and
                // the last receives the rewards.
                for (const std::string& path : taps) bot.Tap(path);
            }};
}

}  // namespace

bool IsQuestAsking(ECompletionType goal) {
    IReadonlyCompletionChecker* checker = MainQuestSystem::Instance().CompletionChecker();
    // With no current quest there is no checker and the answer is no. It is also no once the goal
    // is reached, so other routines stop favouring it even before the reward is claimed.
    return checker && checker->Type == goal && !checker->IsGoal().Value();
}

void AddQuestRoutines(std::vector<Routine>& routines) {
    // Shared, because the condition and the action must see the same memory and both live on after
    // this function returns.
    const auto guidance = std::make_shared<Guidance>();
    routines.push_back({"tutorial", 0, [guidance](Bot& bot) { return IsGuided(bot, *guidance); },
                        [guidance](Bot& bot) { FollowGuide(bot, *guidance); }});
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
