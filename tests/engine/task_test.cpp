/*
 * Checks the life of coroutine tasks on the engine's simulated clock, along with tweens and
 * calendar dates. A Scope owns the tasks it runs, the engine's steps resume them when their waits
 * are over, and what they do is recorded in a list of notes. The order of the notes shows the
 * order of resumption, and negative numbers stand for code that must not be reached.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/scope.h"
#include "engine/core/tween.h"
#include "engine/engine.h"

namespace lf {
namespace {

using testing::ElementsAre;

struct TaskTest : testing::Test {
    Task<int> Note(int value, double seconds) {
        co_await Delay(seconds);
        notes.push_back(value);
        co_return value;
    }
    static Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    // Members are destroyed in reverse order, so the scope ends its tasks while the notes they
    // write to and the engine still exist.
    Engine engine;
    std::vector<int> notes;
    Scope scope;
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitAndPassesResultsUp) {
    scope.Run([this]() -> Task<> {
        notes.push_back(0);
        notes.push_back(10 * co_await Note(1, 1));
    });
    EXPECT_THAT(notes, ElementsAre(0));
    engine.StepFor(0.98);
    EXPECT_THAT(notes, ElementsAre(0));
    engine.Step();
    EXPECT_THAT(notes, ElementsAre(0, 1, 10));
}

TEST_F(TaskTest, OnlyTheGameClockFollowsTheTimeScale) {
    Time::SetTimeScale(0);
    // Delay follows the game clock here, which stands still at scale 0, so this note is not
    // written however long the engine steps.
    scope.Run(Note(1, 0.5));
    scope.Run(After(0.5, [this] { notes.push_back(2); }, EClock::Real));
    scope.Run(Every(1, [this] { notes.push_back(3); }, EClock::Real));
    engine.StepFor(2);
    EXPECT_THAT(notes, ElementsAre(2, 3, 3));
}

TEST_F(TaskTest, EndsWithItsOwnerEvenWhenItDestroysThatOwnerItself) {
    auto owner = std::make_unique<Scope>();
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine, so it is a
    // named local that outlives the task.
    const auto inner = [&](const int& parentsLocal) -> Task<> {
        co_await NextFrame();
        // Destroys the scope that owns this running task. The parent's frame has to last until
        // this coroutine gives up control, because the next line still reads a reference to the
        // parent's local.
        owner.reset();
        notes.push_back(parentsLocal);
    };
    owner->Run([&]() -> Task<> {
        const int local = 7;
        co_await inner(local);
        notes.push_back(-1);
    });
    owner->Run(Note(-2, 0.1));
    engine.StepFor(1);
    EXPECT_THAT(notes, ElementsAre(7));
    EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheLog) {
    scope.Run([]() -> Task<> { EXPECT_THROW(co_await Fail(), std::runtime_error); });
    engine.StepFor(0.1);
    EXPECT_EQ(Log::ErrorCount(), 0);
    scope.Run(Fail());
    engine.StepFor(0.1);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(TaskTest, WhenAnyCancelsTheLosersAndWhenAllWaitsForTheSlowest) {
    scope.Run([this]() -> Task<> {
        // WhenAny gives the index of the winner: the 0.5 s delay is at index 1. The two waits of
        // WhenAll then end at 2.5 s, noted as 25.
        notes.push_back(co_await WhenAny(Tasks(After(1, [this] { notes.push_back(-1); }), Delay(0.5))));
        co_await WhenAll(Tasks(Delay(2), Delay(1)));
        notes.push_back(static_cast<int>(Time::Now() * 10));
    });
    engine.StepFor(5);
    EXPECT_THAT(notes, ElementsAre(1, 25));
}

TEST_F(TaskTest, ATweenCompletesOnceAndMayBeDestroyedWhileItPlays) {
    float value = -1;
    auto tween = std::make_unique<Tween>();
    const auto play = [&](std::function<void()> onComplete) {
        tween->Play(
            {.To = 8, .Duration = 1, .Ease = EEase::InCubic}, [&](float v) { value = v; }, std::move(onComplete));
    };
    play([this] { notes.push_back(1); });
    engine.StepFor(0.5);
    // Cubic easing at half time gives 0.5 * 0.5 * 0.5 = 0.125, and 0.125 * 8 = 1.
    EXPECT_NEAR(value, 1, 0.001);
    tween->Complete();
    EXPECT_EQ(value, 8);
    engine.StepFor(1);

    // The tween is destroyed from inside its own completion callback.
    play([&] { tween.reset(); });
    engine.StepFor(2);
    ASSERT_FALSE(tween);

    tween = std::make_unique<Tween>();
    play([this] { notes.push_back(2); });
    tween.reset();
    engine.StepFor(2);
    EXPECT_THAT(notes, ElementsAre(1));
    // Play sets the starting value at once, replacing the earlier 8, and nothing moves it after
    // the tween is gone.
    EXPECT_EQ(value, 0);
}

TEST(DateTimeTest, KnowsTheCalendar) {
    EXPECT_EQ(DateTime{}.ToString(), "0001-01-01 00:00:00");
    // January 31 moved by a month is held to the last day of February, the 29th in a leap year.
    EXPECT_EQ(DateTime::From(2024, 1, 31, 6, 5, 4).AddMonths(1).ToString(), "2024-02-29 06:05:04");
    EXPECT_EQ(DateTime::From(2026, 12, 26, 23).DayOfWeek(), 6);
    EXPECT_EQ(DateTime::From(1970, 1, 1).Ticks, 621'355'968'000'000'000);
}

}  // namespace
}  // namespace lf
