/*
 * Drives InternetService through a small subclass and checks the rules around a call: one gated
 * request at a time, a limit in game time, a cancellation token that lives as long as its request,
 * and exceptions turned into network errors. Run takes the gated path and counts in Started the
 * bodies that have begun; RunAtOnce takes the path without gate, limit or log. Requests progress
 * while the engine steps, so a test starts a task, steps or awaits, and then looks at the client.
 */
#include "engine/platform/device.h"
#include "online/online_fixture.h"

namespace lf {
namespace {

struct Listed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Inherits from Listed but has no entry of its own in the map, which is keyed by typeid. It
// therefore ends as the unknown failure, not as Locked.
struct Derived : Listed {
    using Listed::Listed;
};

class Client final : public InternetService {
public:
    Client() { ExceptionToNetError[typeid(Listed)] = NetError::Ugs::Locked(); }

    // The steps are awaited under the request's token unless `carriesToken` is false.
    NetTask<> Run(std::function<Task<>()> steps, bool carriesToken = true) {
        return Communicate<Unit>([=, this]() -> NetTask<> {
            ++Started;
            TokenInFlight = CurrentTimeoutToken();
            // An await without the token is not cut short when the limit passes; the request then
            // lasts as long as its steps.
            co_await (carriesToken ? WithCancellation(steps(), CurrentTimeoutToken()) : steps());
            co_return Ok{};
        });
    }
    CancellationToken Token() const { return CurrentTimeoutToken(); }

    NetResult<int> RunAtOnce(std::function<int()> routine) const {
        return CommunicateWithoutTimeout<int>([routine]() -> NetResult<int> { return Ok{routine()}; });
    }

    int Started = 0;
    CancellationToken TokenInFlight;
};

class CallWrapper : public testing::Test {
protected:
    Engine engine;
    Client client;
    std::vector<std::string> errors;
    Subscription log = Log::Subscribe([this](ELogLevel, std::string_view text) { errors.emplace_back(text); });
};

TEST_F(CallWrapper, RunsOneRequestAtATimeAndADroppedOneOpensTheGate) {
    auto first = client.Run([] { return Delay(5); });
    auto second = client.Run([] { return Delay(1); });
    EXPECT_EQ(client.Started, 0);
    engine.StepFor(2);
    EXPECT_EQ(client.Started, 1);
    // The first request still has about three of its five seconds left. Cancelling it must free
    // the gate, or the second would never end and Await would throw.
    first.Cancel();
    EXPECT_TRUE(Await(engine, std::move(second)).IsOk());
}

TEST_F(CallWrapper, TimesOutInGameTimeOnlyTheAwaitsThatCarryTheToken) {
    // At half speed 30 real seconds are 15 seconds of game time, which is where the limit falls.
    Time::SetTimeScale(0.5f);
    const auto timedOut = Await(engine, client.Run([] { return Delay(100); }));
    EXPECT_EQ(timedOut.E(), NetError::Timeout());
    EXPECT_EQ(timedOut.E().ExceptionMessage(), "The operation was canceled.");
    EXPECT_NEAR(Time::Now(EClock::Real), 30, 0.1);
    // 20 game seconds are past the limit of 15, yet the request succeeds because its await ignores
    // the token.
    EXPECT_TRUE(Await(engine, client.Run([] { return Delay(20); }, false)).IsOk());
}

TEST_F(CallWrapper, TheTokenBelongsToTheRequestInFlightAndIsNoneOtherwise) {
    EXPECT_FALSE(client.Token().CanBeCanceled());
    auto held = client.Run([] { return Delay(5); });
    engine.StepFor(1);
    EXPECT_TRUE(client.Token().CanBeCanceled());
    EXPECT_EQ(client.Token(), client.TokenInFlight);
    EXPECT_TRUE(Await(engine, std::move(held)).IsOk());
    EXPECT_FALSE(client.Token().CanBeCanceled());

    // A fresh source for every request: the token of a finished request is never cancelled by a later one.
    const CancellationToken first = client.TokenInFlight;
    EXPECT_TRUE(Await(engine, client.Run([]() -> Task<> { throw Listed("why"); })).IsError());
    EXPECT_NE(client.TokenInFlight, first);
    EXPECT_FALSE(client.Token().CanBeCanceled());
    auto dropped = client.Run([] { return Delay(5); });
    engine.StepFor(1);
    dropped.Cancel();
    EXPECT_FALSE(client.Token().CanBeCanceled());
}

TEST_F(CallWrapper, MapsFailuresByExactTypeAndLogsThem) {
    EXPECT_EQ(Await(engine, client.Run([]() -> Task<> { throw Listed("why"); })).E().ExceptionMessage(), "why");
    EXPECT_TRUE(Await(engine, client.Run([]() -> Task<> { throw Derived(""); })).IsError());
    // A log line is code, name and message, with null for an empty message.
    EXPECT_THAT(errors, testing::ElementsAre("2502:Locked, why", "1002:UnknownException, null"));
}

TEST_F(CallWrapper, OfflineAnswersWithoutRunningOrLogging) {
    Device::Get().Reachability = EReachability::NotReachable;
    EXPECT_EQ(Await(engine, client.Run(NextFrame)).E(), NetError::NoInternet());
    EXPECT_EQ(client.Started, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CallWrapper, AnAtOnceRequestMapsFailuresWithoutGateOrLog) {
    // Keeps the gate occupied, so the answer 7 below proves that the at-once path does not wait
    // for it.
    auto held = client.Run([] { return Delay(5); });
    engine.StepFor(1);
    EXPECT_EQ(client.RunAtOnce([] { return 7; }).Value(), 7);
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Listed("why"); }).E(), NetError::Ugs::Locked());
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Derived("how"); }).E().ExceptionMessage(), "how");
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Derived(""); }).E(), NetError::UnknownException());
    EXPECT_TRUE(errors.empty());
    Device::Get().Reachability = EReachability::NotReachable;
    // Being offline outranks the mapping: the same exception type gave Locked above.
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Listed(""); }).E(), NetError::NoInternet());
}

}  // namespace
}  // namespace lf
