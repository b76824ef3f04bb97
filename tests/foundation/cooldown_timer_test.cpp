#include "foundation/cooldown_timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/engine.h"

namespace lf {
namespace {

class CooldownTimerTest : public testing::Test {
protected:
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
    EXPECT_NEAR(StopTime(), 13.05, 0.06);
}

TEST_F(CooldownTimerTest, AWaiterOutlivesTheTimer) {
    auto doomed = std::make_unique<CooldownTimer>(5);
    doomed->Start();
    const Task<> waiter = doomed->WaitForStop();
    engine.Step();
    EXPECT_TRUE(waiter.IsRunning());
    doomed.reset();
    engine.Step();
    EXPECT_TRUE(waiter.IsDone());
}

}  // namespace
}  // namespace lf
