/*
 * Runs the cloud service of a signed-in player against the backend of OnlineTest and checks mostly
 * the numeric code a call ends with, 0 being success. Calls such as GetPlayerName first check by
 * cloud.load that this device still holds the session and then send their own operation. To
 * provoke errors, tests replace answers through CannedAnswers, silence an operation through
 * Unanswered, or move BackendTime. Two tests without the fixture cover leaderboard metadata and
 * version comparison.
 */
#include "online/cloud/app_version.h"
#include "online/online_fixture.h"
#include "online/platform/push_service.h"
#include "online/reporting/analytics_events.h"

namespace lf {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

class CloudClient : public OnlineTest {
protected:
    CloudClient() { SignIn("mira"); }

    // Wraps the value as a successful reply; a refusal carries an error object instead. The answer
    // stays in place until the test replaces it.
    void AnswerWith(const std::string& operation, const json& result) {
        CannedAnswers[operation] = json{{"result", result}}.dump();
    }
};

TEST_F(CloudClient, KeepsItsOwnKeysOutOfTheSave) {
    EXPECT_EQ(Await(Ugs().GetPushAllow()).Value(), std::nullopt);
    EXPECT_EQ(Code(Ugs().SetPushAllow(false)), 0U);
    EXPECT_EQ(Await(Ugs().GetPushAllow()).Value(), false);
    EXPECT_EQ(Code(Ugs().SetValues({{"Level", "3"}, {"Gone", "x"}})), 0U);
    EXPECT_EQ(Code(Ugs().DeleteValue("Gone")), 0U);
    EXPECT_EQ(Code(Ugs().DeleteValue("Gone")), 2501U);
    // The push setting written above is in the cloud too but is not handed out with the save.
    EXPECT_THAT(Await(Ugs().GetValues()).Value(), ElementsAre(Pair("Level", "3")));

    // Deleting everything also ends this device's hold on the session: reading then gives 2503,
    // the code of a lost session, and writing 2500.
    EXPECT_EQ(Code(Ugs().DeleteAll()), 0U);
    EXPECT_EQ(Code(Ugs().GetValues()), 2503U);
    EXPECT_EQ(Code(Ugs().SetValues({{"Level", "4"}})), 2500U);
}

TEST_F(CloudClient, ADeviceThatLostTheSessionChangesNothing) {
    UgsService otherDevice;
    ASSERT_EQ(Code(otherDevice.SignInWithAuto()), 0U);
    // Drops the sign-in traffic, so that the check below sees the refused calls alone: they may
    // read the session but must not send their own operation.
    Requests.clear();
    for (const auto code : {Code(Ugs().SetValues({{"Level", "3"}})), Code(Ugs().SetPlayerName("eve")),
                            Code(Ugs().DeleteAll()), Code(Ugs().SetBestScore(101, 1)), Code(Ugs().SetPushAllow(true)),
                            Code(Ugs().ShouldUpdate()), Code(Ugs().LoggingValues({})), Code(Ugs().GetRankers())}) {
        EXPECT_EQ(code, 2503U);
    }
    EXPECT_THAT(Requests, testing::Each("cloud.load"));
    EXPECT_EQ(Code(Ugs().DeleteAccountUgs()), 0U);
    EXPECT_FALSE(BackendClient::Get().SessionTokenExists());
}

TEST_F(CloudClient, RenewsItsTokenEvenWhileTheGameIsPaused) {
    // With game time stopped, a renewal that waited on game time would not end.
    Time::SetTimeScale(0);
    BackendTime += std::chrono::hours(2);
    EXPECT_EQ(Await(Ugs().GetPlayerName()).Value(), "mira");

    // As another device would. The refused renewal is an authentication failure of a kind of its own, which the
    // client does not list: the unknown failure, and no quit as for a session taken over.
    Await(BackendClient::Get().Call("auth.delete"));
    EXPECT_EQ(Code(Ugs().GetPlayerName()), 1002U);
}

TEST_F(CloudClient, EachOutsideCallEndsWithItsRequestsTimeOut) {
    const std::pair<const char*, std::function<std::uint32_t()>> cases[] = {
        {"cloud.load", [&] { return Code(Ugs().GetPlayerName()); }},  // the session check
        {"auth.info", [&] { return Code(Ugs().GetPlayerName()); }},
        {"cloud.save", [&] { return Code(Ugs().SetPushAllow(true)); }},
        {"leaderboard.post", [&] { return Code(Ugs().SetBestScore(101, 1)); }},
        {"config.fetch", [&] { return Code(Ugs().ShouldUpdate()); }},
        {"script.call", [&] { return Code(Ugs().Ping()); }},
    };
    for (const auto& [operation, call] : cases) {
        SCOPED_TRACE(operation);
        // Assignment leaves one operation silent at a time. With auth.info silent, cloud.load is
        // still answered, so the call hangs after its session check.
        Unanswered = {operation};
        const double start = Time::Now();
        EXPECT_EQ(call(), 1001U);
        EXPECT_NEAR(Time::Now() - start, 15, 0.1);
    }

    // The sign-in with the cached session waits for the backend however long it takes.
    Unanswered = {"auth.resume"};
    BackendClient::Get().SignOut();
    auto signIn = Ugs().SignInWithAuto();
    engine->StepFor(60);
    EXPECT_TRUE(signIn.IsRunning());
}

TEST_F(CloudClient, MapsEachServicesRefusals) {
    // Replaces the whole map, so an earlier refusal no longer applies: once leaderboard.post is
    // refused, cloud.save reaches the backend again.
    const auto refuse = [&](const char* operation, const char* kind) {
        CannedAnswers = {{operation, json{{"error", {{"kind", kind}, {"message", "no"}}}}.dump()}};
    };
    for (const auto& [kind, code] : std::map<const char*, unsigned>{
             {"Unavailable", 2008}, {"TooLarge", 2009}, {"RateLimited", 2010}, {"Conflict", 1002}}) {
        refuse("cloud.save", kind);
        EXPECT_EQ(Code(Ugs().SetValues({{"a", "b"}})), code) << kind;
    }
    refuse("leaderboard.post", "Invalid");
    EXPECT_EQ(Code(Ugs().SetBestScore(1, 1)), 2007U);
    EXPECT_EQ(Code(Ugs().SetPlayerName("two words")), 2003U);
    EXPECT_EQ(Code(Ugs().Ping()), 2011U);
    CannedAnswers["script.call"] = "<html>";
    EXPECT_EQ(Code(Ugs().Ping()), 2004U);
}

TEST_F(CloudClient, ReadsScriptAnswersStrictly) {
    EXPECT_FALSE(Await(Ugs().UseCoupon("WELCOME")).Value().Reward.empty());
    EXPECT_EQ(Await(Ugs().UseCoupon("WELCOME")).Value(), UseCouponResponseDTO{ExitCode::ALREADY_USED});
    EXPECT_EQ(Code(Ugs().LoggingValues({.Version = "1", .Level = 2})), 0U);
    // The byte 0xff is not valid UTF-8, which the JSON library refuses to write by default, so the
    // text needs special treatment on its way out.
    EXPECT_EQ(Code(Ugs().ErrorLogging("00002", "bad \xff bytes")), 0U);

    AnswerWith("script.call", " +7 ");
    EXPECT_EQ(Await(Ugs().ErrorLogging("1", "")).Value(), 7);
    // Valid JSON, but neither an acceptable coupon answer nor a number for the log call; both end
    // as the unknown failure 1002.
    AnswerWith("script.call", R"({"is_succeed": 0, "reward": null})");
    EXPECT_EQ(Code(Ugs().UseCoupon("X")), 1002U);
    EXPECT_EQ(Code(Ugs().ErrorLogging("1", "")), 1002U);
}

TEST_F(CloudClient, RanksUntilTheScoreIsRemoved) {
    EXPECT_EQ(Code(Ugs().GetMyRankerInfo()), 2006U);
    EXPECT_EQ(Log::ErrorCount(), 0);
    ASSERT_EQ(Code(Ugs().SetBestScore(305, 37)), 0U);
    // The player's own entry comes without a level, hence -1, while the list has the 37 that was
    // posted.
    EXPECT_EQ(Await(Ugs().GetMyRankerInfo()).Value(), (UgsService::RankerInfo{"mira", 305, 1, -1}));
    EXPECT_THAT(Await(Ugs().GetRankers()).Value(), ElementsAre(Pair(0, UgsService::RankerInfo{"mira", 305, 1, 37})));

    ASSERT_EQ(Code(Ugs().RemoveBestScore()), 0U);
    EXPECT_EQ(Code(Ugs().SetBestScore(306, 37)), 2502U);
    EXPECT_TRUE(Await(Ugs().GetRankers()).Value().empty());
}

TEST(RankerLevel, IsUnknownForAnyUnreadableMetadata) {
    const std::pair<const char*, int> cases[] = {
        {R"({"level": 37})", 37}, {R"({"level": "abc"})", -1}, {"{}", -1}, {" ", -1}, {"[1]", -1}, {"{oops", -1}};
    for (const auto& [metadata, level] : cases) {
        // The rank counts from 0 here and from 1 in the result, and 305.9 is cut to 305.
        const json entry{{"playerName", "a"}, {"rank", 0}, {"score", 305.9}, {"metadata", metadata}};
        EXPECT_EQ(UgsService::LeaderboardEntryToRankerInfo(entry), (UgsService::RankerInfo{"a", 305, 1, level}));
    }
}

TEST(PublishedVersion, ComparesByNumberAndCountsTheHotfixOnlyWhenEqual) {
    const AppVersion published{"5.9.0", 4};
    // Numbers decide from left to right: 5.8.99 loses at 8 against 9, and 4.10.0-9 at 4 against 5
    // whatever follows. With 5.9.0-3 the three numbers are equal, so hotfix 4 beats 3.
    for (const char* older : {"5.8.99", "4.10.0-9", "5.9.0-3", "5"}) EXPECT_TRUE(published.IsNewerThan(older)) << older;
    // A missing hotfix is not read as 0, or 5.9.0 would be older than hotfix 4. 10.0.0 would be
    // older too if compared as text.
    for (const char* current : {"5.9.0", "5.9", "5.9.0-4", "5.10.0", "5.9.1-0", "10.0.0"}) {
        EXPECT_FALSE(published.IsNewerThan(current)) << current;
    }
    EXPECT_THROW(published.IsNewerThan("5.9.0-x"), std::invalid_argument);
}

TEST_F(CloudClient, UploadsReportsButNoAnalyticsOfAGuest) {
    ASSERT_EQ(Code(Ugs().InitializePushNotification()), 0U);
    ASSERT_EQ(Code(Ugs().SetPushAllow(true)), 0U);
    Ugs().SendEvent(EventBestStageChanged(201));
    // The analytics event sent before this line must be stored; the one after it must not.
    Ugs().LoginType = ELoginType::Guest;
    Ugs().SendEvent(EventLevelIncreased(5));
    Hub().AttributionService().SendDiamondAmountChangedEvent(BigWrapper::Parse("1234.56"));
    Hub().AttributionService().SendPurchaseEvent(4.99, "gems", "1");
    engine->StepFor(31);

    std::map<std::string, std::string> stored;
    for (const auto& row : backend::Database(Backend.DatabaseLocation).Query("SELECT kind, content FROM records")) {
        stored[row.Text(0)] += row.Text(1);
    }
    ASSERT_THAT(stored, ElementsAre(Key("analytics"), Key("attribution"), Key("push")));
    EXPECT_EQ(stored["analytics"],
              R"([{"name":"bestStageChanged","parameters":{"chapter":2,"stage":1,"stageID":201}}])");
    // An empty token would be found in any text and prove nothing below.
    ASSERT_FALSE(Ugs().DeviceToken.empty());
    for (const std::string& part : {Ugs().DeviceToken, {R"("af_quantity":"1234")"}, {R"("af_revenue":"4.99")"}}) {
        EXPECT_THAT(stored["attribution"], testing::HasSubstr(part));
    }
}

TEST_F(CloudClient, TakesPushTokensUntilItReleasesThem) {
    ASSERT_EQ(Code(Ugs().InitializePushNotification()), 0U);
    PushService::Get().TokenReceived.Emit("first");
    EXPECT_EQ(Ugs().DeviceToken, "first");
    Ugs().ReleaseToken();
    PushService::Get().TokenReceived.Emit("second");
    EXPECT_EQ(Ugs().DeviceToken, "first");
}

}  // namespace
}  // namespace lf
