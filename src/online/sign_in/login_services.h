#pragma once

#include <expected>
#include <memory>

#include "online/internet_service.h"
#include "online/sign_in/user_info.h"

namespace lf {

// Obtains an ID token from the account provider. The hub signs out again after every use.
class IGoogleLoginService {
public:
    virtual ~IGoogleLoginService() = default;
    virtual void Initialize() = 0;
    virtual NetTask<GoogleUserInfo> SignIn() = 0;
    virtual void SignOut() = 0;
};

// Signs in through the SignInBridge, and waits for as long as the player takes.
class MobileGoogleLoginService final : public InternetService, public IGoogleLoginService {
public:
    void Initialize() override;
    NetTask<GoogleUserInfo> SignIn() override;
    void SignOut() override;
};

// A browser-based OpenID Connect sign-in with a token cache. A failure is its error text.
class IOAuthClient {
public:
    virtual ~IOAuthClient() = default;
    // The user's profile, without a token.
    virtual Task<std::expected<GoogleUserInfo, std::string>> SignIn(bool caching) = 0;
    // The ID token.
    virtual Task<std::expected<std::string, std::string>> GetTokenResponse() = 0;
    virtual void SignOut(bool revokeAccessToken) = 0;
};

// The alternative for a platform without a sign-in plugin.
class WebGoogleLoginService final : public InternetService, public IGoogleLoginService {
public:
    explicit WebGoogleLoginService(std::function<std::unique_ptr<IOAuthClient>()> makeClient)
        : _makeClient(std::move(makeClient)) {}

    void Initialize() override { _googleAuth = _makeClient(); }
    NetTask<GoogleUserInfo> SignIn() override;
    void SignOut() override;

private:
    std::function<std::unique_ptr<IOAuthClient>()> _makeClient;
    std::unique_ptr<IOAuthClient> _googleAuth;
};

namespace StringExtensions {
// The width of a text in columns: 1 for each ASCII unit of its UTF-16 form, 2 for any other.
int GetMonoLength(std::string_view value);
}  // namespace StringExtensions

}  // namespace lf
