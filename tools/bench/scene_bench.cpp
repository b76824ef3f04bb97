#include <benchmark/benchmark.h>

#include "app/scenes/startup_state.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/terrain/terrain_system.h"
#include "contracts/camera_events.h"
#include "contracts/hud_events.h"
#include "contracts/scene_names.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/canvas/qt/stage.h"
#include "engine/platform/application.h"
#include "playtest/title_steps.h"

namespace lf {
namespace {

constexpr int FramesPerSecond = 60;

int FirstLevelOf(EDungeonType type) { return Table<DungeonDataTable>().KeysOfDungeonType.at(type).front(); }

void WaitForScene(playtest::Driver& driver, const std::string& scene) {
    driver.WaitUntil([&] { return Scenes::ActiveName() == scene && StartupState::IsLoadCompleted(); }, scene);
}

// The first load of the stage scene in a run of the game, as a player waits for it at each start: from the title's
// answers until the field plays. The game's start and its title are not counted.
void FirstStageLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            playtest::Driver driver;
            driver.WaitUntil([] { return Scenes::IsLoaded(scene_names::Title); }, "the title");
            state.ResumeTiming();
            playtest::EnterGame(driver);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(FirstStageLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

// Two changes of scene. The clock is simulated, so their waits take no time and only the work is measured.
void DungeonRoundTrip(benchmark::State& state) {
    playtest::Driver driver;
    playtest::StartGame(driver);
    for (auto _ : state) {
        TriggerEvent(DungeonSystem::OnRequestStartDungeon{FirstLevelOf(EDungeonType::Enchant), false});
        WaitForScene(driver, "Dungeon_Enchant");
        DungeonSystem::Instance().ForceStop();
        WaitForScene(driver, scene_names::Stage);
    }
}
BENCHMARK(DungeonRoundTrip)->Iterations(5)->Unit(benchmark::kMillisecond);

// Steps and draws as the window does.
void PlayOneSecond(playtest::Driver& driver) {
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        driver.Step();
        if (Time::FrameCount() % Application::Screen().DrawInterval == 0) {
            Stage::Current().Draw();
        }
    }
}

void SecondOfPlay(benchmark::State& state, bool isPowerSaving) {
    playtest::Driver driver;
    playtest::StartGame(driver);
    if (isPowerSaving) {
        TriggerEvent(hud_events::OnRequestShowSaveModePopup{});
        TriggerEvent(camera_events::OnRequestSetPowerSaveMode{true});
    }
    PlayOneSecond(driver);
    for (auto _ : state) PlayOneSecond(driver);
}
BENCHMARK_CAPTURE(SecondOfPlay, normal, false)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SecondOfPlay, power_save, true)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same standing fight on each dungeon's ground; 0 is the first stage's.
void DrawTerrain(benchmark::State& state) {
    playtest::Driver driver;
    playtest::StartGame(driver);
    if (const auto type = static_cast<EDungeonType>(state.range(0)); type != EDungeonType::None) {
        const Task<> loading = TerrainSystem::Instance().LoadResources(FirstLevelOf(type), true);
        driver.WaitUntil([&] { return loading.IsDone(); }, "the terrain");
    }
    PlayOneSecond(driver);
    Time::SetTimeScale(0);
    for (auto _ : state) {
        driver.Step();
        Stage::Current().Draw();
    }
}
BENCHMARK(DrawTerrain)->ArgsProduct({{0, 1, 2, 4, 5, 7, 100}})->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lf
