/*
 * Checks how spare frame time is handed out to queued work, with pretended durations so that the
 * counts come out exactly. A piece is a callback that returns true while its work has more to do.
 * The tests call Engine::Step for a frame and then SpareTime::Spend, which runs pieces while the
 * time counted for that frame is within the budget. The count of pieces starts again with a new
 * Engine, so an engine is created before it is read.
 */
#include "engine/core/spare_time.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace lf {
namespace {

// Each piece pretends to take 3 ms of an 8 ms frame. The count of pieces done follows them.
TEST(SpareTime, DoesAPieceAfterEachDrawnFrameAndMoreWhileTheFrameIsWithinItsBudget) {
    Engine engine;
    EXPECT_EQ(SpareTime::PiecesDone(), 0);
    std::string done;
    // The name is copied because it is a parameter that ends with this call, while left refers to
    // the caller's counter. With 4 left, the piece returns true three times and false the fourth,
    // which ends its work.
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
    EXPECT_EQ(SpareTime::PiecesDone(), 0);
    SpareTime::Spend();
    EXPECT_EQ(done, "aaa") << "started at 0, 3 and 6 ms";
    EXPECT_EQ(SpareTime::PiecesDone(), 3);
    engine.Step();
    SpareTime::Spend();
    EXPECT_EQ(done, "aaaabb") << "the next work follows in the same frame";
    EXPECT_EQ(SpareTime::PiecesDone(), 6) << "the pieces of both works";

    engine.Step();
    SpareTime::Spend(SpareTime::FrameBudgetSeconds * 3);
    EXPECT_EQ(done, "aaaabbb") << "a frame far over its budget still does one";
    EXPECT_EQ(SpareTime::PiecesDone(), 7);

    // The step's own time is what passes between these two calls. With 2 ms counted in all, pieces
    // start at 2 and 5 ms and none at 8, so b runs twice more.
    SpareTime::BeginStep();
    Time::PretendWork(0.001);
    SpareTime::EndStep();
    Time::PretendWork(0.005);
    SpareTime::Spend(0.001);
    EXPECT_EQ(done, "aaaabbbbb")
        << "a 1 ms step and 1 ms of drawing leave 6 ms, and the wait of 5 ms between them is not counted";
    EXPECT_EQ(SpareTime::PiecesDone(), 9);

    // By now a has ended by itself and b has done 5 of its 10 pieces, so disposing the
    // subscription is what takes the last work away.
    b.Dispose();
    EXPECT_FALSE(SpareTime::HasWork());
    engine.Step();
    SpareTime::Spend();
    EXPECT_EQ(done, "aaaabbbbb");
    EXPECT_EQ(SpareTime::PiecesDone(), 9) << "no work, no piece";
}

TEST(SpareTime, ARunCountsOnlyItsOwnPieces) {
    {
        Engine engine;
        const Subscription work = SpareTime::Add([] { return false; });
        SpareTime::Spend();
        EXPECT_EQ(SpareTime::PiecesDone(), 1);
    }
    Engine engine;
    EXPECT_EQ(SpareTime::PiecesDone(), 0);
}

// A benchmark times the work as the window does while the game's clock stays simulated.
TEST(SpareTime, TheWorkClockStandsStillInASimulatedRunUnlessItIsAskedToRunForReal) {
    Engine engine;
    const double start = Time::WorkSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(Time::WorkSeconds(), start);
    Time::SetWorkClockReal(true);
    const double real = Time::WorkSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(Time::WorkSeconds(), real);
}

TEST(SpareTime, APieceThatThrowsIsLoggedAndEndsOnlyItsOwnWork) {
    Engine engine;
    int others = 0;
    const Subscription failing = SpareTime::Add([]() -> bool { throw std::runtime_error("no layout"); });
    const Subscription other = SpareTime::Add([&others] { return ++others < 2; });
    // Read before the pieces run, so that errors logged earlier do not matter.
    const int errors = Log::ErrorCount();
    SpareTime::Spend();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(SpareTime::PiecesDone(), 3) << "the piece that threw took its time too";
    EXPECT_FALSE(SpareTime::HasWork());
}

}  // namespace
}  // namespace lf
