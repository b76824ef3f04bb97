#include "engine/platform/device.h"
#include "online/online_fixture.h"

namespace lf {
namespace {

struct Listed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct Derived : Listed {
    using Listed::Listed;
};

class Client final : public InternetService {
public:
    Client() { ExceptionToNetError[typeid(Listed)] = NetError::Ugs::Locked(); }

    NetTask<> Run(std::function<Task<>()> steps, bool isBounded = true) {
        return Communicate<Unit>([=, this]() -> NetTask<> {
            ++Started;
            co_await (isBounded ? steps() : WithoutTimeout(steps()));
            co_return Ok{};
        });
    }

    NetResult<int> RunAtOnce(std::function<int()> routine) const {
        return CommunicateWithoutTimeout<int>([routine]() -> NetResult<int> { return Ok{routine()}; });
    }

    int Started = 0;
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
    first.Cancel();
    EXPECT_TRUE(Await(engine, std::move(second)).IsOk());
}

TEST_F(CallWrapper, TimesOutInGameTimeUnlessAStepIsExempt) {
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(Await(engine, client.Run([] { return Delay(100); })).E(), NetError::Timeout());
    EXPECT_NEAR(Time::Now(EClock::Real), 30, 0.1);
    EXPECT_TRUE(Await(engine, client.Run([] { return Delay(20); }, false)).IsOk());
}

TEST_F(CallWrapper, MapsFailuresByExactTypeAndLogsThem) {
    EXPECT_EQ(Await(engine, client.Run([]() -> Task<> { throw Listed("why"); })).E().ExceptionMessage(), "why");
    EXPECT_TRUE(Await(engine, client.Run([]() -> Task<> { throw Derived(""); })).IsError());
    EXPECT_THAT(errors, testing::ElementsAre("2502:Locked, why", "1002:UnknownException, null"));
}

TEST_F(CallWrapper, OfflineAnswersWithoutRunningOrLogging) {
    Device::Get().Reachability = EReachability::NotReachable;
    EXPECT_EQ(Await(engine, client.Run(NextFrame)).E(), NetError::NoInternet());
    EXPECT_EQ(client.Started, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CallWrapper, AnAtOnceRequestMapsFailuresWithoutGateOrLog) {
    auto held = client.Run([] { return Delay(5); });
    engine.StepFor(1);
    EXPECT_EQ(client.RunAtOnce([] { return 7; }).Value(), 7);
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Listed("why"); }).E(), NetError::Ugs::Locked());
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Derived("how"); }).E().ExceptionMessage(), "how");
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Derived(""); }).E(), NetError::UnknownException());
    EXPECT_TRUE(errors.empty());
    Device::Get().Reachability = EReachability::NotReachable;
    EXPECT_EQ(client.RunAtOnce([]() -> int { throw Listed(""); }).E(), NetError::NoInternet());
}

}  // namespace
}  // namespace lf
