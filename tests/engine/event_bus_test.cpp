/*
 * Raises events and emits signals while callbacks add, remove, throw or use up frame time, then
 * compares the letters they leave behind with the expected order. The fixture names each listener
 * with one letter, so `heard` shows who ran and in what order, over several raises unless a test
 * clears it. Scopes own the subscriptions, and clearing or destroying one is how the tests take
 * listeners away. The asynchronous cases use up the frame with Time::PretendWork and go on with
 * engine.Step.
 */
#include <gmock/gmock.h>

#include "engine/core/reactive.h"
#include "engine/core/scope.h"
#include "engine/engine.h"

namespace lf {
namespace {

struct OnPing {};
struct OnPong {};

struct EventBusTest : testing::Test {
    // The name is written before `then` runs, so a listener that throws or removes others is still
    // recorded.
    void Listen(Scope& owner, char name, std::function<void()> then = [] {}) {
        owner.Listen<OnPing>([this, name, then = std::move(then)] {
            heard += name;
            then();
        });
    }

    // Declared ahead of `scope`, so it is destroyed after it and the subscriptions are dropped
    // while the engine still lives.
    Engine engine;
    std::string heard;
    Scope scope;
};

TEST_F(EventBusTest, WalksASnapshotNewestFirst) {
    Listen(scope, 'a');
    // The first raise walks b and a only, as n joins once the walk has begun. The second walks n,
    // b, a, and the n that b adds then is not heard either.
    Listen(scope, 'b', [this] { Listen(scope, 'n'); });
    TriggerEvent(OnPing{});
    TriggerEvent(OnPing{});
    EXPECT_EQ(heard,
              "ba"
              "nba");
}

TEST_F(EventBusTest, AListenerRemovedDuringARaiseHearsItOnlyIfItsOwnerLives) {
    Scope unregistered;
    auto destroyed = std::make_unique<Scope>();
    Listen(unregistered, 'u');
    Listen(*destroyed, 'd');
    // Added last, so it runs first and takes the others away before their turn. u still hears this
    // raise because its Scope object lives on; d does not. The second raise reaches x alone.
    Listen(scope, 'x', [&] {
        unregistered.Clear();
        destroyed.reset();
    });
    TriggerEvent(OnPing{});
    TriggerEvent(OnPing{});
    EXPECT_EQ(heard,
              "xu"
              "x");
}

TEST_F(EventBusTest, ASignalCallsACallbackRemovedDuringItsEmitOnlyIfItSaysSoAndItsOwnerLives) {
    const std::pair<ERemovedDuringEmit, std::string> cases[] = {
        {ERemovedDuringEmit::Skipped,
         "x"
         "x"},
        {ERemovedDuringEmit::CalledOnce,
         "xu"
         "x"},
    };
    for (const auto& [removed, expected] : cases) {
        const Signal<> signal(removed);
        Scope first;
        Scope unsubscribed;
        auto destroyed = std::make_unique<Scope>();
        std::string calls;
        // A signal calls in order of subscription, the reverse of the event bus, so x has to
        // subscribe first to act before u and d.
        first.Observe(signal, [&] {
            calls += 'x';
            unsubscribed.Clear();
            destroyed.reset();
        });
        unsubscribed.Observe(signal, [&] { calls += 'u'; });
        destroyed->Observe(signal, [&] { calls += 'd'; });
        signal.Emit();
        signal.Emit();
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(EventBusTest, AThrowingListenerEndsTheRaise) {
    Listen(scope, 'a');
    Listen(scope, 'b', [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(TriggerEvent(OnPing{}), std::runtime_error);
    EXPECT_EQ(heard, "b");
}

TEST_F(EventBusTest, AnAsynchronousRaiseYieldsWhenTheFrameIsUsedUpButNotAfterTheLastListener) {
    // Two listeners at 0.01 each use up the frame, so d and c run inside the call, b and a in the
    // next step. That step ends with a used-up frame too, yet the raise is done without a third.
    for (const char name : {'a', 'b', 'c', 'd'}) Listen(scope, name, [] { Time::PretendWork(0.01); });
    const Task<> raise = TriggerEventAsync(OnPing{});
    EXPECT_EQ(heard, "dc");
    engine.Step();
    EXPECT_EQ(heard, "dcba");
    EXPECT_TRUE(raise.IsDone());
}

TEST_F(EventBusTest, AnAsynchronousRaiseSkipsListenersDestroyedMeanwhileAndGivesNoFrameBackForThem) {
    auto destroyed = std::make_unique<Scope>();
    Listen(scope, 'a');
    Listen(*destroyed, 'd');
    // Uses up the whole frame, which makes the raise yield with d and a still to come; d is then
    // destroyed during the pause.
    Listen(scope, 'b', [] { Time::PretendWork(0.02); });
    const Task<> raise = TriggerEventAsync(OnPing{});
    EXPECT_EQ(heard, "b");
    destroyed.reset();
    engine.Step();
    EXPECT_EQ(heard, "ba");
    EXPECT_TRUE(raise.IsDone());

    scope.Clear();
    heard.clear();
    destroyed = std::make_unique<Scope>();
    Listen(*destroyed, 'd');
    Listen(scope, 'x', [&] {
        destroyed.reset();
        Time::PretendWork(0.02);
    });
    EXPECT_TRUE(TriggerEventAsync(OnPing{}).IsDone()) << "no frame is due for a listener that is gone";
    EXPECT_EQ(heard, "x");
}

TEST_F(EventBusTest, AWaitSeesOnlyLaterEventsOfItsType) {
    TriggerEvent(OnPing{});
    // Starts after the first ping and so misses it. The later ping ends the wait, but the task
    // only gets to finish in the next step.
    const Task<> wait = TaskUtils::WaitForEvent<OnPing>();
    TriggerEvent(OnPong{});
    engine.Step();
    TriggerEvent(OnPing{});
    EXPECT_FALSE(wait.IsDone());
    engine.Step();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(EventBusTest, AReactiveValueDeliversItsValueThenItsChangesAndMayDieFirst) {
    auto value = std::make_unique<Reactive<char>>('a');
    scope.Observe(*value, [this](char now) { heard += now; });
    // Observing has already delivered the first a, and setting an equal value calls nobody, so
    // four sets add just b and c. The scope is cleared after the value has died and must cope with
    // that.
    for (const char next : {'a', 'b', 'b', 'c'}) value->Set(next);
    value.reset();
    scope.Clear();
    EXPECT_EQ(heard, "abc");
}

}  // namespace
}  // namespace lf
