#include "online/sign_in/sign_in_bridge.h"

#include "engine/core/log.h"
#include "online/library/secure_random.h"
#include "online/sign_in/sign_in_bridge_settings.h"

namespace lf::sign_in {
namespace {

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x' || digit == 'y')
            digit = "0123456789abcdef"[digit == 'x' ? SecureRandom(0, 15) : SecureRandom(8, 11)];
    }
    return guid;
}

void LogAnswer(CallbackMessage message) {
    if (!SignInBridgeSettings::Instance().DevBuild) return;
    nlohmann::json value = nlohmann::json::parse(message.Value, nullptr, false);
    if (!value.is_object()) value = nlohmann::json::object();
    value.erase("idToken");
    value.erase("authCode");
    message.Value = value.dump();
    Log::Info(message.ToJson());
}

}  // namespace

SignInCallback& SignInCallback::OnSuccess(std::function<void(const LoginResult&)> handler) {
    _result ? handler(*_result) : _onSuccess.push_back(std::move(handler));
    return *this;
}

SignInCallback& SignInCallback::OnError(std::function<void(const Error&)> handler) {
    _error ? handler(*_error) : _onError.push_back(std::move(handler));
    return *this;
}

void SignInCallback::CallOk(const std::string& value) {
    _result = LoginResult::FromJson(value);
    for (const auto& handler : _onSuccess) handler(*_result);
}

void SignInCallback::CallError(const std::string& value) {
    _error = Error::FromJson(value);
    for (const auto& handler : _onError) handler(*_error);
}

SignInBridge& SignInBridge::Ins() {
    return HasInstance() ? Instance() : SceneObject::Create("SignInBridge").AddComponent<SignInBridge>();
}

std::shared_ptr<SignInCallback> SignInBridge::Login(LoginType loginType) {
    const std::string identifier = NewGuid();
    auto callback = _actions[identifier] = std::make_shared<SignInCallback>();
    if (ISignInPlugin* plugin = PluginFor(identifier)) plugin->Login(identifier, loginType);
    return callback;
}

void SignInBridge::Logout() {
    if (ISignInPlugin* plugin = PluginFor({})) plugin->Logout();
}

void SignInBridge::OpenCustomTabView(const std::string& url) {
    if (ISignInPlugin* plugin = PluginFor({})) plugin->OpenCustomTabView(url);
}

void SignInBridge::SetupSDK() {
    if (ISignInPlugin* plugin = PluginFor({})) plugin->SetupSDK();
}

void SignInBridge::OnApiOk(const std::string& result) { Dispatch(result, &SignInCallback::CallOk); }

void SignInBridge::OnApiError(const std::string& result) { Dispatch(result, &SignInCallback::CallError); }

ISignInPlugin* SignInBridge::PluginFor(const std::string& identifier) {
    if (const auto& plugin = NativeInterface::Get().Plugin) return plugin.get();
    Log::Warning("[SignInBridge] This RuntimePlatform is not supported. Only iOS and Android devices are supported.");
    const Error error{ErrorCode::PLATFORM_NOT_SUPPORTED, "Platform not supported."};
    OnApiError(CallbackMessage::WrapValue(identifier, error.ToJson()));
    return nullptr;
}

void SignInBridge::Dispatch(const std::string& result, void (SignInCallback::*call)(const std::string&)) {
    const CallbackMessage message = CallbackMessage::FromJson(result);
    LogAnswer(message);
    if (const auto pending = _actions.extract(message.Identifier)) (*pending.mapped().*call)(message.Value);
}

}  // namespace lf::sign_in
