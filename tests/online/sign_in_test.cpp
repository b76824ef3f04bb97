/*
 * Checks how a login finds its way back to the caller. Login registers a callback under a fresh
 * identifier and passes that to the plugin; an answer carrying the identifier takes the callback
 * out and completes it. SilentPlugin records the identifiers and gives no answer, so the tests
 * choose when, in which order and with what payload OnApiOk is called. The later tests go one
 * level up, to the services that turn these results into tokens or network errors.
 */
#include "online/online_fixture.h"
#include "online/sign_in/sign_in_bridge_settings.h"

namespace lf::sign_in {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SilentPlugin final : ISignInPlugin {
    explicit SilentPlugin(std::vector<std::string>& logins) : Logins(logins) {}
    void Login(const std::string& identifier, LoginType) override { Logins.push_back(identifier); }
    void OpenCustomTabView(const std::string&) override {}

    std::vector<std::string>& Logins;
};

class SignIn : public testing::Test {
protected:
    std::vector<std::string> logins;
    std::string log;
    Engine engine;
    Subscription listening = Log::Subscribe([this](ELogLevel, std::string_view text) { log += text; });
};

TEST_F(SignIn, EachAnswerReachesItsOwnLoginOnceAndNoTokenReachesTheLog) {
    NativeInterface::Get().Plugin = std::make_unique<SilentPlugin>(logins);
    SignInBridgeSettings::SetInstance({.DevBuild = true});
    std::vector<std::string> heard;
    for (const std::string who : {"first ", "second "}) {
        SignInBridge::Ins().Login(LoginType::GOOGLE)->OnSuccess([&, who](const LoginResult& result) {
            heard.push_back(who + result.IdToken);
        });
    }
    const std::string value = R"({"name": "Mira", "idToken": "s3cret", "authCode": "s3cret"})";
    // Answers the second login twice and then an identifier nobody holds. One result is heard, and
    // the first login stays pending.
    for (const std::string& identifier : {logins[1], logins[1], std::string("never issued")}) {
        SignInBridge::Ins().OnApiOk(CallbackMessage::WrapValue(identifier, value));
    }
    SignInBridge::Ins().OnApiOk("{broken s3cret");
    EXPECT_THAT(heard, ElementsAre("second s3cret"));
    // Finding the name shows that the payload was logged, so the absent token means it was left
    // out on the way.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Mira"), testing::Not(HasSubstr("s3cret"))));
}

TEST_F(SignIn, APendingLoginIsTakenOutByItsFirstAnswerOnly) {
    const auto callback = std::make_shared<SignInCallbackImpl>();
    const std::string identifier = SignInBridgeApi::AddAction(callback);
    // The shape of a random UUID: the 4 is its version and the 8, 9, a or b its variant.
    EXPECT_THAT(identifier,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(SignInBridgeApi::AddAction(callback), identifier);
    EXPECT_EQ(SignInBridgeApi::PopActionFromPayload({identifier, ""}), callback);
    EXPECT_EQ(SignInBridgeApi::PopActionFromPayload({identifier, ""}), nullptr);
    EXPECT_EQ(SignInBridgeApi::PopActionFromPayload({"", ""}), nullptr);
}

TEST_F(SignIn, AnUnsupportedRuntimeAnswersTheLoginBeforeItReturns) {
    std::vector<int> codes;
    EXPECT_TRUE(Helpers::IsInvalidRuntime("nobody waits"));
    // The login has already failed when OnError is attached. The callback keeps the error for a
    // late handler, as the code arrives without an engine step.
    SignInBridge::Ins().Login(LoginType::GOOGLE)->OnError([&](const Error& error) { codes.push_back(error.Code); });
    EXPECT_THAT(codes, ElementsAre(ErrorCode::PLATFORM_NOT_SUPPORTED));
    EXPECT_THAT(log, HasSubstr("This RuntimePlatform is not supported."));

    NativeInterface::Get().Plugin = std::make_unique<SilentPlugin>(logins);
    EXPECT_FALSE(Helpers::IsInvalidRuntime("x"));
    SignInBridge::Ins().Login(LoginType::GOOGLE);
    EXPECT_EQ(logins.size(), 1);
}

TEST_F(SignIn, WaitsForThePlayerPastTheTimeOut) {
    NativeInterface::Get().Plugin = std::make_unique<SilentPlugin>(logins);
    MobileGoogleLoginService service;
    auto signIn = service.SignIn();
    // 20 seconds is more than the 15 after which a cloud request times out; the login still takes
    // the answer.
    engine.StepFor(20);
    SignInBridge::Ins().OnApiOk(CallbackMessage::WrapValue(logins.at(0), R"({"idToken": "t"})"));
    EXPECT_EQ(Await(engine, std::move(signIn)).Value().Token, "t");
}

TEST_F(SignIn, FailsWhereThereIsNoPlugin) {
    MobileGoogleLoginService service;
    EXPECT_EQ(Await(engine, service.SignIn()).E(), NetError::Google::LoginFailed());
    EXPECT_THAT(log, HasSubstr("Login Failed: -1-Platform not supported."));
}

TEST_F(SignIn, TheWebVariantTellsItsTwoFailuresApart) {
    // The number says how many steps succeed: 0 fails at the sign-in, 1 at the token request, and
    // 2 gets through both.
    struct Browser final : IOAuthClient {
        explicit Browser(int steps) : StepsThatWork(steps) {}
        Task<std::expected<GoogleUserInfo, std::string>> SignIn(bool) override {
            if (StepsThatWork < 1) co_return std::unexpected("closed");
            co_return GoogleUserInfo{.NickName = "Mira"};
        }
        Task<std::expected<std::string, std::string>> GetTokenResponse() override {
            if (StepsThatWork < 2) co_return std::unexpected("denied");
            co_return "token";
        }
        void SignOut(bool) override {}
        int StepsThatWork;
    };
    const auto signIn = [&](int steps) {
        WebGoogleLoginService service([steps] { return std::make_unique<Browser>(steps); });
        service.Initialize();
        return Await(engine, service.SignIn());
    };
    EXPECT_EQ(signIn(0).E(), NetError::Google::LoginFailed());
    EXPECT_EQ(signIn(1).E(), NetError::Google::GetTokenFailed());
    EXPECT_EQ(signIn(2).Value().Token, "token");
    // Three Latin letters count one each and two Hangul syllables two each: 3 + 4 = 7, not the 9
    // bytes of UTF-8.
    EXPECT_EQ(StringExtensions::GetMonoLength("abc등불"), 7);
}

}  // namespace
}  // namespace lf::sign_in
