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

// Holds the plugin, which game/ plugs in. Without one, the platform counts as unsupported.
struct NativeInterface {
    static NativeInterface& Get() { return PerRun<NativeInterface>(); }

    std::unique_ptr<ISignInPlugin> Plugin;
};

// Where the answer to one login goes. Handlers run in the order attached; one that is attached after the answer has
// come runs at once.
class SignInCallback {
public:
    SignInCallback& OnSuccess(std::function<void(const LoginResult&)> handler);
    SignInCallback& OnError(std::function<void(const Error&)> handler);

    void CallOk(const std::string& value);
    void CallError(const std::string& value);

private:
    std::vector<std::function<void(const LoginResult&)>> _onSuccess;
    std::vector<std::function<void(const Error&)>> _onError;
    std::optional<LoginResult> _result;
    std::optional<Error> _error;
};

// The receiver of the plugin's answers. They come detached from the call, so each login has an identifier by which
// its answer finds its callback.
class SignInBridge final : public PersistentSingleton<SignInBridge> {
public:
    // Creates the receiver when there is none.
    static SignInBridge& Ins();

    std::shared_ptr<SignInCallback> Login(LoginType loginType);
    void Logout();
    void OpenCustomTabView(const std::string& url);
    void SetupSDK();

    void OnApiOk(const std::string& result);
    void OnApiError(const std::string& result);

private:
    void Awake() override { SetupSDK(); }

    // Without a plugin, answers the identifier with an error and gives null.
    ISignInPlugin* PluginFor(const std::string& identifier);
    void Dispatch(const std::string& result, void (SignInCallback::*call)(const std::string&));

    std::map<std::string, std::shared_ptr<SignInCallback>> _actions;
};

}  // namespace lf::sign_in
