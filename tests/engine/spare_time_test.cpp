#include "engine/core/spare_time.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/engine.h"

namespace lf {
namespace {

// Each piece pretends to take 3 ms of an 8 ms frame.
TEST(SpareTime, DoesPiecesInTurnAfterADrawnFrameWhileTheFrameIsWithinItsBudget) {
    Engine engine;
    std::string done;
    const auto piece = [&done](char name, int& left) {
        return [&done, name, &left] {
            done += name;
            Time::PretendWork(0.003);
            return --left > 0;
        };
    };
    int leftOfA = 4;
    int leftOfB = 10;
    const Subscription a = SpareTime::Add(piece('a', leftOfA));
    Subscription b = SpareTime::Add(piece('b', leftOfB));

    engine.Step();
    EXPECT_EQ(done, "") << "a frame that is not drawn does none";
    SpareTime::Spend();
    EXPECT_EQ(done, "aaa") << "started at 0, 3 and 6 ms";
    engine.Step();
    SpareTime::Spend();
    EXPECT_EQ(done, "aaaabb") << "the next work follows in the same frame";

    engine.Step();
    Time::PretendWork(SpareTime::FrameBudgetSeconds);
    SpareTime::Spend();
    EXPECT_EQ(done, "aaaabb") << "a frame over its budget does none";

    b.Dispose();
    EXPECT_FALSE(SpareTime::HasWork());
    engine.Step();
    SpareTime::Spend();
    EXPECT_EQ(done, "aaaabb");
}

}  // namespace
}  // namespace lf
