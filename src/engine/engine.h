#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "build_settings.h"
#include "engine/core/date_time.h"
#include "engine/platform/files.h"

namespace lf {

// The defaults suit a test.
struct EngineOptions {
    // Empty: a temporary folder that goes with the engine.
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    // The date at which a simulated run begins. Empty: the device's own clock.
    std::optional<DateTime> SimulatedStart = DateTime::From(2026, 1, 5, 12);
    std::string Version = build::Version;
};

// One run of the game: the frame loop, and the lifetime of every scene object and of all PerRun state. There is one at
// a time. It draws nothing and waits for nothing; whoever owns it calls Step.
class Engine {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    // Announces the quit, then destroys the scenes, the persistent objects and the PerRun state, in that order.
    ~Engine();

    // One frame: the fixed steps that are due, update, late update, then destruction and scene loads.
    void Step(float deltaTime = FrameTime);
    void StepFor(double seconds, float deltaTime = FrameTime);
    // False when `seconds` pass first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

private:
    std::optional<TemporaryFolder> _temporaryFolder;
    double _unsimulatedSeconds = 0;
};

}  // namespace lf
