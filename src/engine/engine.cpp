/*
 * Sets up a run, drives it frame by frame and tears it down. Step first advances the clocks, then
 * resumes waiting tasks and runs the scene's components for each step of the frame, and leaves
 * destruction, scene loads and saving for last. StepFor and StepUntil repeat it against the real
 * clock, so the time scale does not change how long they run.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/spare_time.h"
#include "engine/platform/application.h"
#include "engine/platform/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace lf {
namespace {

// After a stall the game goes on where it was instead of leaping ahead.
constexpr float LongestGameFrame = 1.0f / 3;

void RunStep(EFrameStep step) {
    detail::StepAwaiter::ResumeAll(step);
    SceneGraph::Get().Run(step);
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    // A data folder that is set marks a living Engine. Otherwise EndRun clears whatever per-run
    // state was touched before this one.
    if (!PerRun<detail::ApplicationState>().dataFolder.empty()) throw std::logic_error("There is an Engine already");
    detail::EndRun();

    const auto folder = options.DataFolder.empty() ? _temporaryFolder.emplace().Path() : options.DataFolder;
    std::filesystem::create_directories(folder);
    auto& application = PerRun<detail::ApplicationState>();
    application.dataFolder = folder;
    application.version = options.Version;
    PerRun<detail::Clocks>().simulatedStart = options.SimulatedStart;
    Random::Source() = RandomSource(options.Seed);
    // The inverted seed gives the second generator a sequence of its own that is still fixed by
    // Seed.
    Random::Cosmetic() = RandomSource(~options.Seed);
    Assets::Mount();
}

Engine::~Engine() {
    Log::Guard("Quitting", [] { Application::OnQuitting().Emit(); });
    SceneGraph::Get().DestroyEverything();
    // Comes after the destruction, so that preferences changed by dying objects are stored, and
    // before EndRun ends the per-run state.
    Preferences::Save();
    detail::EndRun();
}

void Engine::Step(float deltaTime) {
    SpareTime::BeginStep();
    auto& clocks = PerRun<detail::Clocks>();
    ++clocks.frame;
    clocks.realDelta = deltaTime;
    // A stall of 2 s moves the real clock by 2 but the game clock by a third of a second at scale
    // 1, which also bounds the fixed steps below.
    clocks.gameDelta = std::min(deltaTime, LongestGameFrame) * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.gameDelta;

    clocks.isInFixedStep = true;
    // The remainder carries over: at 1/60 s the first frame runs no fixed step, the second reaches
    // 0.0333, runs one and keeps 0.0133.
    for (_unsimulatedSeconds += clocks.gameDelta; _unsimulatedSeconds >= Time::FixedDeltaTime;) {
        _unsimulatedSeconds -= Time::FixedDeltaTime;
        RunStep(EFrameStep::FixedUpdate);
    }
    clocks.isInFixedStep = false;
    RunStep(EFrameStep::Update);
    RunStep(EFrameStep::LateUpdate);

    SceneGraph::Get().DestroyDoomed();
    detail::AdvanceSceneLoads();
    Preferences::Save();
    SpareTime::EndStep();
}

// Runs whole frames, so it may overshoot. `deltaTime` must be positive, or the end is never
// reached.
void Engine::StepFor(double seconds, float deltaTime) {
    const double end = Time::Now(EClock::Real) + seconds;
    while (!Time::HasReached(end, EClock::Real)) Step(deltaTime);
}

bool Engine::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::Now(EClock::Real) + seconds;
    // Looked at before the time limit, so a condition met by the very last frame still returns
    // true.
    while (!condition()) {
        if (Time::HasReached(end, EClock::Real)) return false;
        Step();
    }
    return true;
}

}  // namespace lf
