#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "online/sign_in/sign_in_messages.h"

namespace lf::sign_in {

// Whatever asks the player for an account. It answers each login once, with a CallbackMessage to the SignInBridge's
// OnApiOk or OnApiError.
class ISignInPlugin {
public:
    virtual ~ISignInPlugin() = default;
    virtual void SetupSDK() {}
    virtual void Login(const std::string& identifier, LoginType type) = 0;
    virtual void Logout() {}
    virtual void OpenCustomTabView(const std::string& url) = 0;
};

// Holds the plugin, which game/ plugs in. Without one, the platform counts as unsupported: each operation then answers
// with the error of Helpers::IsInvalidRuntime instead of calling the plugin.
struct NativeInterface {
    static NativeInterface& Get() { return PerRun<NativeInterface>(); }

    static void SetupSDK();
    static void Login(const std::string& identifier, LoginType loginType);
    static void Logout();
    static void OpenCustomTabView(const std::string& url);

    std::unique_ptr<ISignInPlugin> Plugin;
};

namespace Helpers {
// True when there is no plugin to serve this runtime. The identifier is then answered at once with the error -1
// "Platform not supported.", and a warning is logged.
bool IsInvalidRuntime(const std::string& identifier);
// Writes a plugin's answer to the log in development builds, without the ID token and the authorisation code.
void Log(const std::string& value);
}  // namespace Helpers

// What a login gives its caller. Handlers are chained; a second handler of a kind runs after the first.
class ISignInCallback {
public:
    virtual ISignInCallback& OnSuccess(std::function<void(const LoginResult&)> handler) = 0;
    virtual ISignInCallback& OnError(std::function<void(const Error&)> handler) = 0;

protected:
    ~ISignInCallback() = default;
};

// Where the answer to one login goes. Handlers run in the order attached; one that is attached after the answer has
// come runs at once, as an unsupported platform answers before the login returns.
class SignInCallbackImpl final : public ISignInCallback {
public:
    SignInCallbackImpl& OnSuccess(std::function<void(const LoginResult&)> handler) override;
    SignInCallbackImpl& OnError(std::function<void(const Error&)> handler) override;

    void CallOk(const std::string& value);
    void CallError(const std::string& value);

private:
    std::vector<std::function<void(const LoginResult&)>> _onSuccess;
    std::vector<std::function<void(const Error&)>> _onError;
    std::optional<LoginResult> _result;
    std::optional<Error> _error;
};

// The pending logins. Answers come detached from the call, so each login has an identifier by which its answer finds
// its callback; the first answer takes the entry out.
class SignInBridgeApi {
public:
    static std::shared_ptr<ISignInCallback> Login(LoginType loginType);
    // Enters the callback under a new random identifier, which it gives.
    static std::string AddAction(std::shared_ptr<SignInCallbackImpl> callback);
    // Takes out the callback of the answer's identifier; null when that is absent or no longer pending.
    static std::shared_ptr<SignInCallbackImpl> PopActionFromPayload(const CallbackMessage& payload);

private:
    static std::map<std::string, std::shared_ptr<SignInCallbackImpl>>& Actions();
};

// The receiver of the plugin's answers.
class SignInBridge final : public PersistentSingleton<SignInBridge> {
public:
    // Creates the receiver when there is none.
    static SignInBridge& Ins();

    std::shared_ptr<ISignInCallback> Login(LoginType loginType) { return SignInBridgeApi::Login(loginType); }
    void Logout() { NativeInterface::Logout(); }
    void OpenCustomTabView(const std::string& url) { NativeInterface::OpenCustomTabView(url); }
    void SetupSDK() { NativeInterface::SetupSDK(); }

    void OnApiOk(const std::string& result);
    void OnApiError(const std::string& result);

private:
    void Awake() override { SetupSDK(); }

    void Dispatch(const std::string& result, void (SignInCallbackImpl::*call)(const std::string&));
};

}  // namespace lf::sign_in
