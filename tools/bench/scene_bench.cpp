#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/terrain/terrain_system.h"
#include "contracts/camera_events.h"
#include "contracts/hud_events.h"
#include "contracts/scene_names.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/spare_time.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "growth/drawing/drawing_system.h"
#include "playtest/title_steps.h"

namespace lf {
namespace {

constexpr int FramesPerSecond = 60;

int FirstLevelOf(EDungeonType type) { return Table<DungeonDataTable>().KeysOfDungeonType.at(type).front(); }

void WaitForScene(playtest::Driver& driver, const std::string& scene) {
    driver.WaitUntil([&] { return Scenes::ActiveName() == scene && StartupState::IsLoadCompleted(); }, scene);
}

// The first load of the stage scene in a run of the game, as a player waits for it at each start: from the title's
// last answer until the field plays. The game's start and its title are not counted, nor a new player's sign-in,
// terms, name and intro. A returning player comes back to the data folder of a game played before.
void FirstStageLoad(benchmark::State& state, bool isReturning) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            playtest::Driver driver;
            if (isReturning) {
                playtest::EnterGame(driver);
                driver.Restart();
            }
            driver.WaitUntil([] { return Scenes::IsLoaded(scene_names::Title); }, "the title");
            playtest::LeaveTitle(driver);
            state.ResumeTiming();
            driver.WaitUntil(playtest::IsPlaying, "the field");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(FirstStageLoad, new_player, false)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstStageLoad, returning_player, true)->Iterations(5)->Unit(benchmark::kMillisecond);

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

// A step and, when it is due, its drawing and the spare time after it, as the window makes them.
struct Frame {
    // Milliseconds.
    double took = 0;
    bool isDrawn = false;
    // The pieces of spare-time work done in the frame.
    std::int64_t pieces = 0;
};

// The most pieces of spare-time work that a frame played here has done since it was last set to 0.
std::int64_t mostPiecesInAFrame = 0;

Frame PlayFrame(playtest::Driver& driver) {
    const std::int64_t piecesBefore = SpareTime::PiecesDone();
    const auto start = std::chrono::steady_clock::now();
    driver.Step();
    const bool isDrawn = Time::FrameCount() % Application::Screen().DrawInterval == 0;
    if (isDrawn) Stage::Current().Draw();
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::int64_t pieces = SpareTime::PiecesDone() - piecesBefore;
    mostPiecesInAFrame = std::max(mostPiecesInAFrame, pieces);
    return {took, isDrawn, pieces};
}
double PlayOneFrame(playtest::Driver& driver) { return PlayFrame(driver).took; }

// The longest drawn frame of a second of play, in milliseconds.
double LongestDrawnFrameOfASecond(playtest::Driver& driver) {
    double longest = 0;
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        if (const Frame played = PlayFrame(driver); played.isDrawn) longest = std::max(longest, played.took);
    }
    return longest;
}

// Steps and draws as the window does.
void PlayOneSecond(playtest::Driver& driver) {
    for (int frame = 0; frame < FramesPerSecond; ++frame) PlayOneFrame(driver);
}

// Opens the summon tab and turns the reveal's skip on, with a free draw whose popup is then closed, drawing each screen
// on the way.
void SkipReveals(playtest::Driver& driver) {
    driver.Tap("Toggle_Summon");
    PlayOneSecond(driver);
    driver.Tap("Card_Weapon/Button_Drawing01_Free");
    PlayOneSecond(driver);
    driver.Tap("DrawingResultPopupView/Toggle_Skip");
    driver.Back();
    driver.WaitUntilGone("DrawingResultPopupView");
    PlayOneSecond(driver);
}

// 300 entries, every item of the item table in turn, as the largest draw could show them.
ItemCounts BigResult() {
    ItemCounts result;
    while (std::ssize(result) < 300) {
        for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
            if (std::ssize(result) < 300) result.emplace_back(key, 1);
        }
    }
    return result;
}

// The longest frame of a skipped 300-entry reveal, from the result until the popup offers its buttons again, after
// which the popup is closed.
double LongestFrameOfBigReveal(playtest::Driver& driver) {
    // The reveal starts with the result, so the result belongs to the first frame.
    const auto start = std::chrono::steady_clock::now();
    TriggerEvent(DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::Weapon, .DrawingResult = BigResult()});
    double longest = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    longest += PlayOneFrame(driver);
    for (int frame = 1; frame < FramesPerSecond; ++frame) longest = std::max(longest, PlayOneFrame(driver));
    driver.Back();
    driver.WaitUntilGone("DrawingResultPopupView");
    return longest;
}

// The first large reveal after a scene load against the next one: the popup's slots are to be made before the player
// can reach a draw, so the first is not slower for making them. They are made in the spare time of drawn frames, which
// is timed as the window times it, on the real clock, while the game's clock stays simulated: `preparing_ms` is the
// longest drawn frame while they are made, after the scene's first (`scene_first_frame_ms`), in `preparing_frames`
// drawn frames with the first, and `playing_ms` the longest of the second of plain play after that. The scene's first
// drawn frame takes well over the budget, so its spare time does one piece, `first_frame_pieces`: a run in which it
// does more is refused, since `preparing_ms` would not see slots made there. `most_pieces_in_a_frame` is the most that
// any drawn frame did from the load on, of any work, in any run.
void FirstBigReveal(benchmark::State& state) {
    // Far more drawn frames than any scene needs for its slots.
    constexpr int MostFramesToPrepare = 3000;
    double first = 0;
    double second = 0;
    double preparing = 0;
    double playing = 0;
    double preparingFrames = 0;
    double firstDrawn = 0;
    double firstFramePieces = 0;
    std::int64_t mostPieces = 0;
    // The benchmark reports the reason for a refused run after the loop.
    std::string refusal;
    for (auto _ : state) {
        mostPiecesInAFrame = 0;
        playtest::Driver driver;
        playtest::StartGame(driver);
        // Far enough for the summon tab and every draw size.
        StageRewardSystem::Instance().SetBestStage(105);
        // The scene's own start is left out: its second drawn frame takes two to three times a frame of plain play,
        // with no work to do in spare time as much as with it. So the first second is played without drawing, and
        // nothing has been made yet.
        for (int frame = 0; frame < FramesPerSecond; ++frame) driver.Step();
        if (!SpareTime::HasWork()) {
            state.SkipWithError("no slot was left to make");
            break;
        }
        Time::SetWorkClockReal(true);
        // The first drawn frame shows the window and draws each of the scene's screens for the first time, which the
        // work does not change: it is counted on its own.
        Frame played = PlayFrame(driver);
        while (!played.isDrawn) played = PlayFrame(driver);
        if (played.pieces != 1) {
            refusal = fmt::format("the scene's first drawn frame did {} pieces of spare-time work in {:.1f} ms",
                                  played.pieces, played.took);
            state.SkipWithError(refusal.c_str());
            break;
        }
        firstDrawn += played.took;
        firstFramePieces += static_cast<double>(played.pieces);
        double longestPreparing = 0;
        int drawnFrames = 1;
        while (SpareTime::HasWork() && drawnFrames < MostFramesToPrepare) {
            played = PlayFrame(driver);
            if (!played.isDrawn) continue;
            longestPreparing = std::max(longestPreparing, played.took);
            ++drawnFrames;
        }
        if (SpareTime::HasWork()) {
            state.SkipWithError("the spare time's work did not end");
            break;
        }
        preparing += longestPreparing;
        preparingFrames += drawnFrames;
        playing += LongestDrawnFrameOfASecond(driver);
        SkipReveals(driver);
        first += LongestFrameOfBigReveal(driver);
        second += LongestFrameOfBigReveal(driver);
        mostPieces = std::max(mostPieces, mostPiecesInAFrame);
    }
    const auto average = [](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters["first_ms"] = average(first);
    state.counters["second_ms"] = average(second);
    state.counters["preparing_ms"] = average(preparing);
    state.counters["playing_ms"] = average(playing);
    state.counters["preparing_frames"] = average(preparingFrames);
    state.counters["scene_first_frame_ms"] = average(firstDrawn);
    state.counters["first_frame_pieces"] = average(firstFramePieces);
    state.counters["most_pieces_in_a_frame"] = static_cast<double>(mostPieces);
}
BENCHMARK(FirstBigReveal)->Iterations(3)->Unit(benchmark::kMillisecond);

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
