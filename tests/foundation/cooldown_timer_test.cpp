/*
 * Checks a cooldown timer that is polled while the engine steps, so its readings and its end move
 * at the polls and not at the exact moment. Times are therefore compared with a tolerance.
 */
#include "foundation/cooldown_timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/engine.h"

namespace lf {
namespace {

class CooldownTimerTest : public testing::Test {
protected:
    // Gives the game time at the stop, not the time since the start; the two agree when a test
    // starts its timer before stepping.
    double StopTime() {
        engine.StepUntil([this] { return timer.IsStopped(); });
        return Time::Now();
    }

    Engine engine;
    CooldownTimer timer{5};
};

TEST_F(CooldownTimerTest, ReadingsMoveAtThePolls) {
    timer.Start();
    engine.StepFor(0.08);
    EXPECT_EQ(timer.CurrentTimeRemain(), 5);
    EXPECT_NEAR(StopTime(), 5.05, 0.06);
    EXPECT_EQ(timer.CurrentTimeRatio(), 1);

    // The duration is now 5 - 9, below zero, so the timer stops as soon as it starts.
    timer.AddDuration(-9);
    timer.Start();
    EXPECT_TRUE(timer.IsStopped());
}

TEST_F(CooldownTimerTest, SpeedCountsFromItsChangeAndAPauseNotAtAll) {
    timer.Start();
    engine.StepFor(2);
    timer.SetSpeed(2);
    for (int i = 0; i < 2; ++i) {
        timer.Pause();
        engine.StepFor(5);
    }
    timer.Resume();
    timer.PushTime(1);
    // Two seconds at speed 1 and the pushed second make 3 of 5, and the other 2 take 1 s at speed
    // 2. With 2 s run and 10 s paused, that is 13.
    EXPECT_NEAR(StopTime(), 13.05, 0.06);
}

// A restart counts from zero, but the earlier run still polls: the timer stops at whichever poll finds it done first.
TEST_F(CooldownTimerTest, ARestartKeepsTheEarlierRunPolling) {
    timer.SetDuration(1.02f);
    timer.Start();
    engine.StepFor(0.05);
    timer.Start();
    // The numbers fit polls 0.1 s apart: the new run's poll at 1.05 finds 1.0 s, too little for
    // 1.02, and the earlier run's poll at 1.1 finds 1.05.
    EXPECT_NEAR(StopTime(), 1.1, 0.02);
    EXPECT_NEAR(timer.CurrentTime(), 1.05, 0.02);
}

TEST_F(CooldownTimerTest, AWaiterFailsWhenTheTimerEndsBeforeItStops) {
    auto doomed = std::make_unique<CooldownTimer>(5);
    doomed->Start();
    Task<> waiter = doomed->WaitForStop();
    Task<> disposedWaiter = timer.WaitForStop();
    // A timer that has not been started counts as stopped, so there is nothing to wait for.
    EXPECT_TRUE(disposedWaiter.IsDone());
    timer.Start();
    disposedWaiter = timer.WaitForStop();
    timer.Dispose();
    engine.Step();
    EXPECT_TRUE(waiter.IsRunning());
    doomed.reset();
    engine.Step();
    for (Task<>* each : {&waiter, &disposedWaiter}) {
        ASSERT_TRUE(each->IsDone());
        EXPECT_THROW(each->Result(), std::logic_error);
    }
}

TEST_F(CooldownTimerTest, ADisposedTimerStartsRunningButNothingPollsIt) {
    timer.Start();
    engine.StepFor(1);
    timer.Dispose();
    timer.Start();
    EXPECT_EQ(std::tuple(timer.State(), timer.CurrentTime()), std::tuple(CooldownTimer::EState::Running, 0.0f));
    // Longer than the whole duration of 5 s, so a poll would have stopped it.
    engine.StepFor(6);
    EXPECT_EQ(std::tuple(timer.State(), timer.CurrentTime()), std::tuple(CooldownTimer::EState::Running, 0.0f));
}

}  // namespace
}  // namespace lf
