/*
 * Checks how the client manager signs players in, remembers them across restarts, links guests to
 * accounts and reacts to a lost connection. Most tests run on the online fixture, whose Restart
 * stands for closing and opening the game, and compare the result codes with the stored login
 * record. Canned answers take the place of the backend where a particular failure is needed.
 */
#include "data/save/auth_save_file.h"
#include "data/save/save_manager.h"
#include "engine/platform/device.h"
#include "online/online_fixture.h"
#include "online/platform/game_service.h"

namespace lf {
namespace {

using ServiceHub = OnlineTest;

TEST_F(ServiceHub, SignsInAloneAfterARestartButNotAfterALogout) {
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::NoRecord);
    SignIn("mira");
    const std::string player = Ugs().PlayerId();
    Restart();
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::SignedIn);
    EXPECT_EQ(Ugs().PlayerId(), player);
    EXPECT_EQ(Ugs().LoginType, ELoginType::Google);

    Hub().Logout();
    EXPECT_FALSE(Ugs().IsSignedIn());
    Restart();
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::NoRecord);
}

TEST_F(ServiceHub, ACachedSessionIsShownOnlyToTheBackendThatIssuedIt) {
    SignIn("mira");
    const std::string mira = Ugs().PlayerId();
    Restart();
    BackendLink elsewhere = BackendClient::Get().Link();
    elsewhere.ServerUrl = "https://elsewhere.example";
    BackendClient::Get().Connect(elsewhere);
    // Cleared so that the empty list below proves that the attempt sent nothing, not even the
    // session, to the other address.
    Requests.clear();
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::Failed);
    EXPECT_TRUE(Requests.empty());
    // Signing in elsewhere must not overwrite the session kept for the first backend, which signs
    // mira in again after the restart.
    SignIn("other");

    Restart();
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::SignedIn);
    EXPECT_EQ(Ugs().PlayerId(), mira);
}

TEST_F(ServiceHub, ARecordWithoutALoginTypeIsNoRecord) {
    AuthSaveFile::Save({});
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::NoRecord);
    EXPECT_FALSE(Hub().CanAutoLogin());
}

TEST_F(ServiceHub, TellsABanFromOtherFailures) {
    SignIn("mira");
    Backend.Config.BannedAccounts = {"mira"};
    Restart();
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::Banned);
    // The ban is still in force here, so the result hangs on the kind of error in the answer and
    // not on the account.
    CannedAnswers["auth.resume"] = R"({"error": {"kind": "Unavailable", "message": "Down for repairs"}})";
    EXPECT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::Failed);
}

TEST_F(ServiceHub, AGuestKeepsTheirGeneratedCredentials) {
    ASSERT_EQ(Await(Hub().LoginGuest()), ELoginResult::SignedIn);
    const AuthSave record = Hub().Auth;
    const std::string player = Ugs().PlayerId();
    EXPECT_THAT(*record.Username, testing::MatchesRegex("[a-z]_[a-zA-Z0-9]{18}"));
    EXPECT_EQ(record.Password->size(), 30U);
    Restart();
    ASSERT_EQ(Await(Hub().LoginGuest()), ELoginResult::SignedIn);
    // The second guest login reuses the stored name and password. New ones would make another
    // player and leave the first one's progress out of reach.
    EXPECT_EQ(Hub().Auth, record);
    EXPECT_EQ(Ugs().PlayerId(), player);
}

TEST_F(ServiceHub, LinkingMovesAGuestsSaveToTheAccount) {
    // This account exists before the guest does, so that the first attempt to link runs into it.
    SignIn("taken");
    Hub().Logout();
    Restart();
    ASSERT_EQ(Await(Hub().LoginGuest()), ELoginResult::SignedIn);
    ASSERT_EQ(Code(Ugs().SetPlayerName("guest")), 0U);
    CreateSystem<SaveManager>();
    ASSERT_FALSE(Await(SaveManager::StartLoadProcess(Hub().Auth)).IsError());
    SaveManager::TrySet("Mark", 7);

    OfferAccount("taken");
    EXPECT_EQ(Await(Hub().LinkGuestToGoogle()), ELinkResult::TakenByAnother);
    // A refused link must leave the guest record as it was, or the guest could not sign in again.
    EXPECT_EQ(Hub().Auth.LoginType, ELoginType::Guest);
    OfferAccount("free");
    EXPECT_EQ(Await(Hub().LinkGuestToGoogle()), ELinkResult::Linked);
    // The mark was set but never saved by the test, so it is the linking that sent it to the
    // backend.
    EXPECT_TRUE(Await(Ugs().GetValues()).Value().contains("Mark"));
    EXPECT_EQ(Await(Hub().LinkGuestToGoogle()), ELinkResult::AlreadyLinked);

    Restart();
    // Only the login type remains, and the guest's generated name and password are gone from the
    // record.
    EXPECT_EQ(Hub().Auth, AuthSave{ELoginType::Google});
    ASSERT_EQ(Await(Hub().TryAutoLogin()), ELoginResult::SignedIn);
    CreateSystem<SaveManager>();
    Await(SaveManager::StartLoadProcess(Hub().Auth));
    EXPECT_EQ(SaveManager::Get<int>("Mark"), 7);
}

TEST_F(ServiceHub, AnOutagePausesOnceAndOutlastsAResetOfTheTimeScale) {
    std::string heard;
    Scope scope;
    scope.Listen<ClientManager::OnBadConnectionStarted>([&] { heard += "start "; });
    scope.Listen<ClientManager::OnBadConnectionEnded>([&] { heard += "end "; });
    Device::Get().Reachability = EReachability::NotReachable;
    engine->StepFor(5);
    // Five seconds offline give one start event, however often the connection is checked in that
    // time.
    EXPECT_EQ(heard, "start ");

    // Other code may reset the time scale during an outage. One step later the pause must be in
    // force again.
    Time::SetTimeScale(1);
    engine->Step();
    EXPECT_EQ(Time::TimeScale(), 0);

    Device::Get().Reachability = EReachability::MobileData;
    engine->StepFor(5);
    EXPECT_EQ(heard, "start end ");
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(ServiceHub, DisposingUnderARunningRequestIsSafe) {
    SignIn("mira");
    ClientManager& old = Hub();
    auto request = Ugs().GetPlayerName();
    // The step lets the request get under way, so that Dispose meets one that is still running. It
    // must end with an error and not leave its caller waiting.
    engine->Step();
    old.Dispose();
    old.Dispose();
    EXPECT_EQ(Code(std::move(request)), NetError::Ugs::RequestFailed().Code);
    // After Dispose the accessor gives a new manager, which has yet to be initialized.
    EXPECT_NE(&Hub(), &old);
    EXPECT_FALSE(Hub().IsInitialize());
}

TEST(ServiceHubStart, ReportsWhichServiceFailed) {
    Engine engine;
    ConnectOnlineServices({});
    Device::Get().Reachability = EReachability::NotReachable;
    // The connection is checked before the game service, so each failure is set up in that order.
    // The second call also shows that a failed start can be tried again.
    EXPECT_EQ(Await(engine, ClientManager::Instance().Initialize()), NetError::NoInternet());
    Device::Get().Reachability = EReachability::LocalNetwork;
    GameService::Get().Outcome = ESignInStatus::Canceled;
    EXPECT_EQ(Await(engine, ClientManager::Instance().Initialize()), NetError::Gpgs::SignInCanceled());
    EXPECT_FALSE(ClientManager::Instance().IsInitialize());
}

}  // namespace
}  // namespace lf
