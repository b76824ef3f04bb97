/*
 * Measures what a frame of the battle costs: simulated only, drawn as well, and drawn beneath an
 * open tab or popup. Each benchmark builds the real game, replaces its waves with a crowd of
 * constant size, and then times a fixed number of frames. Beside the mean it reports the 99th
 * percentile of wall and processor time, which shows stutter that a mean hides, and the number of
 * skill hits.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/monsters/monster_controller.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_system.h"
#include "battle/stage/wave_system.h"
#include "data/tables/stage_tables.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/random.h"
#include "growth/skills/skill_system.h"
#include "kit/level_manager.h"
#include "playtest/title_steps.h"

namespace lf {
namespace {

constexpr int FiringSkills = 5;
// Fixes the sample as well as the length: of 1800 sorted times, Percentile99 picks index 1782, so
// 17 lie above it.
constexpr int Frames = 1800;
// Sturdy enough for the crowd to gather and for every skill to land on it.
constexpr int MonsterHealth = 2000;

// The real stage scene with its screens, where the hero stands in a crowd that is kept at one size and casts five
// skills whenever they are ready.
class EndlessFight {
public:
    // `taps` open what is to lie over the fight.
    EndlessFight(size_t monsters, const std::vector<std::string>& taps) : _monsters(monsters) {
        playtest::StartGame(_driver);
        _driver.Wait(1);
        for (const std::string& path : taps) _driver.Tap(path);
        // With stage and waves halted, Step is what keeps the crowd at its size. The taps come
        // before this, while the game still runs normally.
        StageSystem::Instance().Stop();
        WaveSystem::Instance().SetEnabled(false);
        _driver.Wait(1);
        // These frames are not measured; they let the crowd close in and the skills get going.
        for (int frame = 0; frame < 300; ++frame) Step();
    }

    void Step() {
        SpawnerSystem& spawner = SpawnerSystem::Instance();
        // Monsters killed in one step are replaced at the start of the next, at random points
        // within 9 units of the origin.
        while (spawner.Monsters().size() < _monsters) {
            const Vec3 position = VectorUtils::X0Y(Random::InsideUnitCircle() * 9.0f);
            const int id = spawner.Spawn(position, StageSystem::Instance().CurrentStageRecord().MobID01, false);
            Health& health = spawner.Monsters().at(id)->GetHealth();
            // Health varies from 500 to 2000, so the crowd does not die all at once. The reset
            // must follow, to fill the monster up to its new maximum.
            health.MaximumHealth = Random::Range(MonsterHealth / 4, MonsterHealth);
            health.ResetHealthToMaxHealth();
        }
        Health& hero = *LevelManager::FindPlayer()->GetHealth();
        // Raises the maximum and fills the hero up to it whenever he falls below half, so he
        // outlasts the run. The first step does this too if his own health is below 500,000.
        if (hero.CurrentHealth() < HeroHealth / 2) hero.SetHealth(hero.MaximumHealth = HeroHealth);
        if (Time::FrameCount() % 20 == 0) {
            // One skill is requested every 20 frames, in turn: frame 40 gives 40 / 20 % 5 + 1 =
            // skill 3, so each comes round every 100 frames.
            TriggerEvent(SkillSystem::OnRequestUseSkill{static_cast<int>(Time::FrameCount() / 20 % FiringSkills) + 1});
        }
        _driver.Step();
    }

private:
    static constexpr int HeroHealth = 1'000'000;

    playtest::Driver _driver;
    size_t _monsters;
};

// Unlike the wall clock, this does not count the time that other programs had the processor.
double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy, so the caller's samples keep their order. There must be at least one value.
double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

void MeasureFrames(benchmark::State& state, bool isDrawn, const std::vector<std::string>& taps = {}) {
    // Built before the timed loop, so starting the game and warming up are not counted.
    EndlessFight fight(state.range(0), taps);
    int skillHits = 0;
    Scope scope;
    // Listening starts after the warm-up, so only hits from measured frames count.
    scope.Listen<SkillSystem::OnSkillDamaged>([&skillHits] { ++skillHits; });

    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        const double wallStart = WallMilliseconds();
        const double cpuStart = CpuMilliseconds();
        fight.Step();
        if (isDrawn) Stage::Current().Draw();
        cpu.push_back(CpuMilliseconds() - cpuStart);
        wall.push_back(WallMilliseconds() - wallStart);
    }
    state.counters["p99_ms"] = Percentile99(wall);
    state.counters["p99_cpu_ms"] = Percentile99(cpu);
    // Shows whether two runs carried a similar load; a faster run with far fewer hits did less
    // work.
    state.counters["skill_hits"] = skillHits;
}

void BattleStep(benchmark::State& state) { MeasureFrames(state, false); }
BENCHMARK(BattleStep)->Arg(30)->Arg(300)->Iterations(Frames)->Unit(benchmark::kMillisecond);

void BattleStepAndDraw(benchmark::State& state) { MeasureFrames(state, true); }
BENCHMARK(BattleStepAndDraw)->Arg(30)->Arg(300)->Iterations(Frames)->Unit(benchmark::kMillisecond);

void BattleUnderTab(benchmark::State& state) { MeasureFrames(state, true, {"Toggle_Inventory"}); }
BENCHMARK(BattleUnderTab)->Arg(30)->Iterations(Frames)->Unit(benchmark::kMillisecond);

void BattleUnderPopup(benchmark::State& state) { MeasureFrames(state, true, {"Button_Menu", "Button_Settings"}); }
BENCHMARK(BattleUnderPopup)->Arg(30)->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lf
