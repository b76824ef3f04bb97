/*
 * Offers two ways to a Google account, both of which log a failure's details and give the caller
 * only a NetError. The mobile one turns the bridge's callbacks into something a coroutine can
 * await. The web one asks its client first for the profile and then for the token, each under the
 * time-out. Initialize comes before SignIn: the web service throws without its client.
 */
#include "online/sign_in/login_services.h"

#include "engine/core/log.h"
#include "foundation/utf16.h"
#include "online/sign_in/sign_in_bridge.h"

namespace lf {

// Creating the bridge also sets up the plugin's SDK, through the bridge's Awake.
void MobileGoogleLoginService::Initialize() { sign_in::SignInBridge::Ins(); }

NetTask<GoogleUserInfo> MobileGoogleLoginService::SignIn() {
    return Communicate<GoogleUserInfo>([]() -> NetTask<GoogleUserInfo> {
        const Completion<std::expected<sign_in::LoginResult, sign_in::Error>> pending;
        // Without a plugin the error arrives before Login returns; OnError then runs at once and
        // the wait below finds its answer. Otherwise the bridge's table of pending logins keeps
        // the callback alive after this statement.
        sign_in::SignInBridge::Ins()
            .Login(sign_in::LoginType::GOOGLE)
            ->OnSuccess([pending](const sign_in::LoginResult& result) { pending.Set(result); })
            .OnError([pending](const sign_in::Error& error) { pending.Set(std::unexpected(error)); });

        // Not under the time-out: the plugin answers every login, however long the player takes.
        const auto answer = co_await pending.Wait();
        // The order follows GoogleUserInfo, where the picture precedes the e-mail address;
        // LoginResult has them the other way round.
        if (answer) co_return Ok{GoogleUserInfo{answer->IdToken, answer->Name, answer->ImageURL, answer->Email}};
        Log::Error(fmt::format("[MobileGoogleLoginService.SignIn] Login Failed: {}-{}", answer.error().Code,
                               answer.error().Message));
        // A login the player cancelled ends here too, so the caller cannot tell it from other
        // failures.
        co_return Error{NetError::Google::LoginFailed()};
    });
}

void MobileGoogleLoginService::SignOut() { sign_in::SignInBridge::Ins().Logout(); }

NetTask<GoogleUserInfo> WebGoogleLoginService::SignIn() {
    return Communicate<GoogleUserInfo>([this]() -> NetTask<GoogleUserInfo> {
        if (!_googleAuth) throw std::logic_error("The login service is not initialised");
        auto user = co_await WithCancellation(_googleAuth->SignIn(true), CurrentTimeoutToken());
        if (!user) {
            Log::Error("[WebGoogleLoginService.SignIn] SignIn Failed: " + user.error());
            co_return Error{NetError::Google::LoginFailed()};
        }
        const auto token = co_await WithCancellation(_googleAuth->GetTokenResponse(), CurrentTimeoutToken());
        if (!token) {
            Log::Error("[WebGoogleLoginService.SignIn] GetTokenResponse Failed: " + token.error());
            co_return Error{NetError::Google::GetTokenFailed()};
        }
        // The profile comes without a token, so it is completed here before it is handed out.
        user->Token = *token;
        co_return Ok{*user};
    });
}

void WebGoogleLoginService::SignOut() {
    if (_googleAuth) _googleAuth->SignOut(true);
}

// Counts UTF-16 units, not characters: "a" and a Hangul syllable give 1 + 2 = 3, and an emoji
// stored as a surrogate pair gives 4.
int StringExtensions::GetMonoLength(std::string_view value) {
    int width = 0;
    for (const char16_t unit : ToUtf16(value)) width += unit < 128 ? 1 : 2;
    return width;
}

}  // namespace lf
