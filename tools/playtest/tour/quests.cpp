/*
 * Pictures the first mission, the hero's speech bubble and the mission popup before and after
 * claiming. Kills are raised as events instead of being fought for, so the quests advance without
 * a battle.
 */
#include "contracts/hero_events.h"
#include "contracts/spawner_events.h"
#include "engine/core/event_bus.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourQuests(Tour& tour) {
    constexpr int MissingText = 1100001;
    constexpr int Kills = 1200;

    tour.Run("start");
    tour.Visit("HighlighterView");
    tour.Visit("MainMissionView");
    tour.Tap("MainMissionView/BtnInteraction");
    tour.Visit("CompletionOpenerView", {}, 1);
    tour.Back();

    TriggerEvent(hero_events::OnRequestShowBubble{LthEntry::New(MissingText), 3});
    tour.Visit("CharacterTextBubbleView");

    // The 1200 deaths are raised within one step, so the repeat quest has its progress by the next
    // picture.
    for (int i = 0; i < Kills; ++i) TriggerEvent(spawner_events::OnMonsterDead{});
    tour.Visit("RepeatQuestHudView");

    tour.Tap("Button_Missions");
    tour.Visit("MissionPopupView");
    tour.Tap("MissionPopupView/Button_ReceiveAll");
    tour.Wait(1);
    tour.Back();
    tour.Visit("MissionPopupView", "claimed");
    tour.Tap("MissionPopupView/Toggle_Repeat");
    tour.Visit("MissionPopupView", "repeat");
}

}  // namespace lf::playtest
