/*
 * Answers questions about time from one set of per-run clocks, which Engine::Step moves forward
 * and the functions here mostly read. Dates build on the same state: with a simulated start they
 * are that start plus the real clock, otherwise the device's clock, and the date shift is added in
 * both cases.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/per_run.h"

namespace lf {
namespace {

// Fifty frames of 0.02f sum to about 0.99999998, which still has to count as having reached 1.
constexpr double Tolerance = 1e-5;

detail::Clocks& State() { return PerRun<detail::Clocks>(); }

TimeSpan LocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

double Time::Now(EClock clock) { return clock == EClock::Game ? State().game : State().real; }
bool Time::HasReached(double moment, EClock clock) { return Now(clock) + Tolerance >= moment; }

float Time::DeltaTime(EClock clock) {
    if (clock == EClock::Real) return State().realDelta;
    return State().isInFixedStep ? FixedDeltaTime : State().gameDelta;
}

std::int64_t Time::FrameCount() { return State().frame; }
float Time::TimeScale() { return State().scale; }
// A negative scale becomes 0, so the game clock can stand still but not run backwards.
void Time::SetTimeScale(float scale) { State().scale = std::max(scale, 0.0f); }

double Time::WorkSeconds() {
    if (State().simulatedStart && !State().isWorkClockReal) return State().pretendedWork;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Time::PretendWork(double seconds) { State().pretendedWork += seconds; }
void Time::SetWorkClockReal(bool isReal) { State().isWorkClockReal = isReal; }
void Time::ShiftDateTime(TimeSpan span) { State().dateShift += span; }

DateTime DateTime::UtcNow() {
    const auto& clocks = State();
    if (clocks.simulatedStart) return clocks.simulatedStart->AddSeconds(clocks.real) + clocks.dateShift;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return FromUnixTime(std::chrono::duration_cast<TimeSpan>(sinceEpoch)) + clocks.dateShift;
}

// A simulated run takes UTC as its local time, so its dates do not depend on the device's time
// zone.
DateTime DateTime::Now() { return State().simulatedStart ? UtcNow() : UtcNow() + LocalOffset(); }

}  // namespace lf
