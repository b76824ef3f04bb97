/*
 * Pictures the battlefield: lands and bosses, cameras, the hero's looks and the dungeons. The four
 * parts run in one session, so each inherits what the one before left behind, such as the camera
 * mode, the zoom and the last avatar. Stages and dungeons are started through their systems
 * instead of the menus, and monsters are despawned instead of fought. WaitForScene separates the
 * dungeons, so that nothing is pictured or requested in the middle of a load.
 */
#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/camera_events.h"
#include "contracts/scene_names.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "foundation/to_text.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "growth/stats/stat_system.h"
#include "kit/characters/character.h"
#include "kit/damage/health.h"
#include "kit/level_manager.h"
#include "playtest/title_steps.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {
namespace {

constexpr int Lands = 5;

// The field is no view, so its pictures go under one that is always there.
void Look(Tour& tour, const std::string& what, double after) { tour.Visit("PlayerView", what, after); }

void KillWave(Tour& tour) {
    auto& spawner = SpawnerSystem::Instance();
    for (const auto& [id, monster] : spawner.Monsters()) spawner.Despawn(id);
    // The step lets the game run on after the despawning, before the caller clears the next wave
    // or takes a picture.
    tour.Step();
}

// The name of the active scene is not enough: the load must also be complete and the loading scene
// gone. With isDungeon any dungeon scene will do, otherwise only the stage.
void WaitForScene(Tour& tour, bool isDungeon) {
    tour.WaitUntil(
        [&] {
            const std::string& scene = Scenes::ActiveName();
            return StartupState::IsLoadCompleted() && !Scenes::IsLoaded(scene_names::Loading) &&
                   (isDungeon ? scene_names::IsDungeon(scene) : scene == scene_names::Stage);
        },
        "the change of scene");
}

void TourLands(Tour& tour) {
    for (int chapter = 1; chapter <= Lands; ++chapter) {
        StageSystem::Instance().StopAndStartAt(MakeStageKey(chapter, 40));
        Look(tour, fmt::format("land{}", chapter), 1.5);
        // Clearing two waves, two seconds apart, brings on the boss that the next picture shows.
        KillWave(tour);
        tour.Wait(2);
        KillWave(tour);
        Look(tour, fmt::format("land{}-boss", chapter), 3);
    }
}

void TourCameras(Tour& tour) {
    StageSystem::Instance().StopAndStartAt(MakeStageKey(1, 50));
    tour.Wait(4);
    KillWave(tour);
    // Three modes with three zooms each make nine pictures. The order also decides what stays:
    // Normal and Far.
    for (const auto mode : {ECameraMode::DynamicMode, ECameraMode::Overhead, ECameraMode::Normal}) {
        TriggerEvent(camera_events::OnRequestCameraModeChange{mode});
        for (const auto zoom : {ECameraZoom::Near, ECameraZoom::Middle, ECameraZoom::Far}) {
            TriggerEvent(camera_events::OnRequestCameraZoomChange{zoom});
            Look(tour, fmt::format("camera-{}-{}", ToText(mode), ToText(zoom)), 1);
        }
    }
}

// One avatar of each calling with one of the wings, close up; the last pair then comes along into the dungeons.
void TourLooks(Tour& tour) {
    TriggerEvent(camera_events::OnRequestCameraZoomChange{ECameraZoom::Near});
    for (const auto& [avatar, wing] :
         {std::pair{"Fumiko", "feather"}, {"Eri", "bat"}, {"Naoko", "fairy"}, {"Tsuyu", "flame"}}) {
        TriggerEvent(CharacterAdornSystem::OnRequestChangeAvatar{avatar});
        TriggerEvent(CharacterAdornSystem::OnRequestChangeWing{wing});
        Look(tour, fmt::format("look-{}", wing), 0.7);
    }
    // The raised HP keeps fights from getting this far, so the fall is forced.
    LevelManager::FindPlayer()->GetHealth()->Kill();
    Look(tour, "look-fallen", 0.9);
    // Undoes the close-up, which would otherwise carry over into the dungeons.
    TriggerEvent(camera_events::OnRequestCameraZoomChange{ECameraZoom::Far});
}

void TourDungeons(Tour& tour) {
    for (const auto& [type, keys] : Table<DungeonDataTable>().KeysOfDungeonType) {
        const std::string name = "dungeon-" + ToText(type);
        TriggerEvent(DungeonSystem::OnRequestStartDungeon{keys.at(3), false});
        WaitForScene(tour, true);
        Look(tour, name, 0.1);
        if (type == EDungeonType::Upgrade) {
            // Five pictures with a delay of 1.15 each follow the entrance over about 5.75 seconds.
            for (int step = 1; step <= 5; ++step) Look(tour, fmt::format("{}-entrance{}", name, step), 1.15);
        } else if (type == EDungeonType::Magic) {
            KillWave(tour);
            KillWave(tour);
            tour.Wait(5);
        } else if (type == EDungeonType::Treasure) {
            KillWave(tour);
        }
        Look(tour, name + "-later", 1.2);
        // The hero is not meant to win, so the dungeon is ended by hand. The wait for the stage
        // then keeps the next dungeon request from falling into the scene change.
        DungeonSystem::Instance().ForceStop();
        WaitForScene(tour, false);
    }
}

}  // namespace

// Every land with its boss, every view and zoom, and every dungeon, with a hero who can neither win nor fall.
void TourBattlefields(Tour& tour) {
    StartGame(tour);
    // Adds ten to the fifteenth power to HP. It comes before the first land because all four parts
    // rely on the hero surviving.
    TriggerEvent(StatSystem::OnRequestAddStatModifier{EStats::HP, {"tour", BigWrapper(10).Pow(15)}});
    TourLands(tour);
    TourCameras(tour);
    TourLooks(tour);
    TourDungeons(tour);
}

}  // namespace lf::playtest
