#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace lf {

// The game clock follows the time scale; the real clock does not. Both advance only with Engine::Step.
enum class EClock { Game, Real };

namespace Time {

inline constexpr float FixedDeltaTime = 0.02f;

// Seconds since the run began.
double Now(EClock clock = EClock::Game);
// Whether Now has got to `moment`, forgiving the rounding of summed frame times.
bool HasReached(double moment, EClock clock = EClock::Game);
// The length of this frame; on the game clock, FixedDeltaTime during a fixed step.
float DeltaTime(EClock clock = EClock::Game);
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// A stopwatch for spreading heavy work over frames. In a simulated run it stands still, so that a replay is exact,
// unless the run measures that spreading as the window meets it (SetWorkClockReal).
double WorkSeconds();
// For benchmarks: the stopwatch runs on the device's clock in this run, also while the game's clocks are simulated.
void SetWorkClockReal(bool isReal);
// For tests: makes the stopwatch jump.
void PretendWork(double seconds);

// Moves the device's date and time, as a player who changes the clock would.
void ShiftDateTime(TimeSpan span);

}  // namespace Time

namespace detail {
// The clocks as the Engine drives them.
struct Clocks {
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool isInFixedStep = false;
    double pretendedWork = 0;
    bool isWorkClockReal = false;
    TimeSpan dateShift{};
    // Empty when the date comes from the device.
    std::optional<DateTime> simulatedStart = DateTime::From(2026, 1, 5, 12);
};
}  // namespace detail

}  // namespace lf
