/*
 * Pictures the HUD and the dungeon screens in two separate tours. TourHud takes what the first
 * stage shows by itself, raises events for rarer sights, then jumps between stages and finally
 * restarts. TourDungeonScreens plays one dungeon with boosted stats and skips through another. The
 * steps follow the course of the fight, so moving one can make its view come too late.
 */
#include "app/localization/localization_manager.h"
#include "app/scenes/startup_state.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/damage_meter_events.h"
#include "contracts/hud_events.h"
#include "contracts/scene_names.h"
#include "growth/skills/skill_system.h"
#include "growth/stats/stat_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {
namespace {

void Boost(std::initializer_list<EStats> stats, const BigWrapper& value) {
    for (const EStats stat : stats) TriggerEvent(StatSystem::OnRequestAddStatModifier{stat, {"tour", value}});
}

// Being in the scene by name is not enough; the load must be complete and the loading scene gone
// as well.
void WaitForScene(Tour& tour, std::string_view scene) {
    tour.WaitUntil(
        [&] {
            return Scenes::ActiveName() == scene && StartupState::IsLoadCompleted() &&
                   !Scenes::IsLoaded(scene_names::Loading);
        },
        scene);
}

void TourFirstStage(Tour& tour) {
    // A delay of 0 asks for each picture at once, because the stage plays on meanwhile and the
    // boss warning is due next.
    tour.Visit("StageEnterView", {}, 0);
    for (const char* view : {"PlayerView", "GoodsView", "MainMenuView", "WaveProgressView", "StageRepeatView",
                             "JoystickView", "RootItemButtonView"}) {
        tour.Visit(view, {}, 0);
    }
    tour.Visit("BossWarningView");
    tour.Visit("BossHealthBarView", {}, 2);
    tour.Visit("StageFirstClearPopupView");

    tour.Tap("Button_Loot");
    tour.Visit("RootItemPopupView");
    tour.Tap("Button_Refresh");
    tour.Visit("RootItemPopupView", "empty", 0);
    tour.Back();
}

constexpr int DungeonClearedTitle = 1100002;

// The first stages do not call for these.
void TourRareSights(Tour& tour) {
    // Otherwise the popup of the first clear could still cover the sights below.
    tour.WaitUntilGone("StageFirstClearPopupView");
    // As the console's switch does.
    TriggerEvent(damage_meter_events::OnSetDamageMeterState{true});
    // Skills 1 to 5 report 1234, 2468, 3702, 4936 and 6170, so every entry in the meter differs.
    for (int skill = 1; skill <= 5; ++skill) TriggerEvent(SkillSystem::OnSkillDamaged{skill, skill * 1234});
    tour.Visit("DamageMeterView", {}, 0.1);
    // Switched off again to keep the meter out of the later pictures.
    TriggerEvent(damage_meter_events::OnSetDamageMeterState{false});

    TriggerEvent(hud_events::OnRequestShowBossCrash{0.5f});
    tour.Visit("BossCrashView", {}, 0.2);
    TriggerEvent(hud_events::OnRequestShowStageClearPopup{1, LocalizationManager::Localize(DungeonClearedTitle)});
    tour.Visit("StageClearPopupView");
}

}  // namespace

void TourHud(Tour& tour) {
    tour.Run("start");
    TourFirstStage(tour);
    TourRareSights(tour);

    StageSystem::Instance().StopAndStartAt(MakeStageKey(5, 1));
    tour.Visit("ContinuePopupView");
    tour.Back();
    tour.Wait(2);
    tour.Tap("Button_Menu");
    tour.Visit("StageRepeatView", "menu");
    tour.Back();
    // The button is a toggle, so it is tapped only while ThrowingMode shows. A blind tap could
    // just as well switch repeating off.
    if (tour.IsVisible("ThrowingMode")) tour.Tap("StageRepeatView/Toggle_Repeat");
    tour.Visit("StageRepeatView", "repeating");

    StageRewardSystem::Instance().SetBestStage(MakeStageKey(1, 6));
    // Set before the jump, so that the hero lasts through the six seconds of waiting and the visit
    // to the stage tab.
    Boost({EStats::HP}, 1'000'000'000);
    StageSystem::Instance().StopAndStartAt(MakeStageKey(1, 7));
    tour.Wait(6);
    tour.Tap("Button_StagePlate");
    tour.Visit("StageTabView");

    tour.Run("restart 9000\nstart");
    tour.Visit("OfflineRewardView");
}

void TourDungeonScreens(Tour& tour) {
    tour.Run("start\ngrant 100201 5");
    StageRewardSystem::Instance().SetBestStage(MakeStageKey(1, 20));
    tour.Tap("Button_Dungeons");
    tour.Visit("DungeonEnterPopupView");

    // The tour needs a real clear here, so attack and hit are raised along with HP.
    Boost({EStats::ATK, EStats::HP, EStats::Hit}, 1'000'000);
    tour.Tap("Card_Gold/Button_Start");
    WaitForScene(tour, "Dungeon_Gold");
    tour.Visit("SceneExitButtonView", {}, 3);
    tour.Visit("DungeonAutoEnterView", {}, 0);
    WaitForScene(tour, scene_names::Stage);
    // Nothing is tapped between the return to the stage and this visit: the popup is expected to
    // be back by itself.
    tour.Visit("DungeonEnterPopupView", "after-a-clear");

    tour.Tap("Card_Gold/Button_Skip");
    tour.Tap("DungeonSweepRewardPopupView/Button_Up");
    tour.Visit("DungeonSweepRewardPopupView");
    tour.Back();
    tour.Tap("DungeonEnterPopupView/Toggle_Magic");
    tour.Visit("DungeonEnterPopupView", "magic");
}

}  // namespace lf::playtest
