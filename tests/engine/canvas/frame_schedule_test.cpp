#include "engine/canvas/frame_schedule.h"

#include <vector>

#include <gmock/gmock.h>

namespace lf {
namespace {

using namespace std::chrono_literals;
using Time = FrameSchedule::Time;

// Plays frames on a made-up clock: each frame starts when its wait is over, works for its length (`work` for all but
// those given in `longFrames`, by index) and then asks for the next wait. Gives the frames' starts.
std::vector<Time> Play(int frames, int rate, Time work, const std::vector<std::pair<int, Time>>& longFrames = {}) {
    Time now = 123'456'789ns;
    FrameSchedule schedule(now);
    std::vector<Time> starts;
    Time wait = schedule.WaitAfter(now, rate);
    for (int frame = 0; frame < frames; ++frame) {
        now += wait;
        starts.push_back(now);
        Time length = work;
        for (const auto& [index, longLength] : longFrames) {
            if (index == frame) length = longLength;
        }
        now += length;
        wait = schedule.WaitAfter(now, rate);
        EXPECT_GE(now + wait, schedule.Due()) << "frame " << frame << " would start before it is due";
    }
    return starts;
}

double Milliseconds(Time time) { return std::chrono::duration<double, std::milli>(time).count(); }

TEST(FrameSchedule, FitsAsManyFramesInASecondAsTheRateAsks) {
    for (const auto& [rate, framesInASecond] :
         std::vector<std::pair<int, int>>{{60, 60}, {30, 30}, {50, 50}, {144, 144}, {0, 60}, {-5, 60}}) {
        SCOPED_TRACE(rate);
        const std::vector<Time> starts = Play(framesInASecond * 3 + 1, rate, 2ms);
        for (int second = 1; second <= 3; ++second) {
            EXPECT_NEAR(Milliseconds(starts[second * framesInASecond] - starts[0]), 1000.0 * second, 1.0);
        }
    }
}

TEST(FrameSchedule, AfterALateFrameStartsAtOnceAndThenKeepsToTheRateWithoutABurst) {
    // Frame 10 takes three periods and a bit.
    const std::vector<Time> starts = Play(80, 60, 5ms, {{10, 55ms}});
    EXPECT_EQ(starts[11] - starts[10], 55ms) << "the frame after a late one waits no longer";
    for (std::size_t frame = 12; frame < starts.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_GE(starts[frame] - starts[frame - 1], 16ms);
        EXPECT_LE(starts[frame] - starts[frame - 1], 17ms);
    }
    EXPECT_NEAR(Milliseconds(starts[71] - starts[11]), 1000.0, 1.0);
}

TEST(FrameSchedule, CountsANewRateFromTheFrameLastDue) {
    Time now = 0ns;
    FrameSchedule schedule(now);
    for (int frame = 0; frame < 3; ++frame) now += schedule.WaitAfter(now, 60);
    const Time lastDue = schedule.Due();
    EXPECT_EQ(schedule.WaitAfter(now, 30), std::chrono::ceil<std::chrono::milliseconds>(lastDue + Time(1s) / 30 - now));
    EXPECT_EQ(schedule.Due(), lastDue + Time(1s) / 30);
}

}  // namespace
}  // namespace lf
