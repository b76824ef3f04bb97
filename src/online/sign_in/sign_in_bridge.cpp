/*
 * Carries logins to the native plugin and its answers back to whoever asked. A login is entered in
 * the table of pending callbacks under a random identifier, which travels with the request. The
 * answer returns as a CallbackMessage through OnApiOk or OnApiError, and Dispatch uses the
 * identifier to take the callback out and run its handlers. Without a plugin, the error takes the
 * same way back, so callers need no separate path.
 */
#include "online/sign_in/sign_in_bridge.h"

#include "engine/core/log.h"
#include "online/library/secure_random.h"
#include "online/sign_in/sign_in_bridge_settings.h"

namespace lf::sign_in {
namespace {

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // The hyphens and the 4, which marks a version 4 GUID, stay as they are. The y becomes 8,
        // 9, a or b, the digits that the standard's variant bits allow.
        if (digit == 'x' || digit == 'y')
            digit = "0123456789abcdef"[digit == 'x' ? SecureRandom(0, 15) : SecureRandom(8, 11)];
    }
    return guid;
}

}  // namespace

bool Helpers::IsInvalidRuntime(const std::string& identifier) {
    if (NativeInterface::Get().Plugin) return false;
    lf::Log::Warning(
        "[SignInBridge] This RuntimePlatform is not supported. Only iOS and Android devices are supported.");
    const Error error{ErrorCode::PLATFORM_NOT_SUPPORTED, "Platform not supported."};
    // For a login this takes the pending entry out and stores the error in its callback before
    // Login returns. The other operations pass an empty identifier, which matches no pending
    // login, so for them only the log shows it.
    SignInBridge::Ins().OnApiError(CallbackMessage::WrapValue(identifier, error.ToJson()));
    return true;
}

void Helpers::Log(const std::string& value) {
    if (!SignInBridgeSettings::Instance().DevBuild) return;
    CallbackMessage message = CallbackMessage::FromJson(value);
    nlohmann::json answer = nlohmann::json::parse(message.Value, nullptr, false);
    // A payload that does not parse to an object is replaced by an empty one, because the two
    // erasures below could not remove a token from it.
    if (!answer.is_object()) answer = nlohmann::json::object();
    answer.erase("idToken");
    answer.erase("authCode");
    message.Value = answer.dump();
    lf::Log::Info(message.ToJson());
}

void NativeInterface::SetupSDK() {
    if (!Helpers::IsInvalidRuntime({})) Get().Plugin->SetupSDK();
}

void NativeInterface::Login(const std::string& identifier, LoginType loginType) {
    if (!Helpers::IsInvalidRuntime(identifier)) Get().Plugin->Login(identifier, loginType);
}

void NativeInterface::Logout() {
    if (!Helpers::IsInvalidRuntime({})) Get().Plugin->Logout();
}

void NativeInterface::OpenCustomTabView(const std::string& url) {
    if (!Helpers::IsInvalidRuntime({})) Get().Plugin->OpenCustomTabView(url);
}

SignInCallbackImpl& SignInCallbackImpl::OnSuccess(std::function<void(const LoginResult&)> handler) {
    // A handler that runs at once is not stored as well, so it cannot run twice.
    _result ? handler(*_result) : _onSuccess.push_back(std::move(handler));
    return *this;
}

SignInCallbackImpl& SignInCallbackImpl::OnError(std::function<void(const Error&)> handler) {
    _error ? handler(*_error) : _onError.push_back(std::move(handler));
    return *this;
}

void SignInCallbackImpl::CallOk(const std::string& value) {
    // The result is set before the loop. A success handler that attaches another one then has it
    // run at once, and the list does not grow while it is being walked. CallError keeps the same
    // order.
    _result = LoginResult::FromJson(value);
    for (const auto& handler : _onSuccess) handler(*_result);
}

void SignInCallbackImpl::CallError(const std::string& value) {
    _error = Error::FromJson(value);
    for (const auto& handler : _onError) handler(*_error);
}

std::map<std::string, std::shared_ptr<SignInCallbackImpl>>& SignInBridgeApi::Actions() {
    return PerRun<std::map<std::string, std::shared_ptr<SignInCallbackImpl>>>();
}

std::shared_ptr<ISignInCallback> SignInBridgeApi::Login(LoginType loginType) {
    auto callback = std::make_shared<SignInCallbackImpl>();
    // AddAction is evaluated before the plugin is called, so the entry exists even when the answer
    // arrives during the call. The table and the caller share the callback.
    NativeInterface::Login(AddAction(callback), loginType);
    return callback;
}

std::string SignInBridgeApi::AddAction(std::shared_ptr<SignInCallbackImpl> callback) {
    std::string identifier = NewGuid();
    Actions().emplace(identifier, std::move(callback));
    return identifier;
}

std::shared_ptr<SignInCallbackImpl> SignInBridgeApi::PopActionFromPayload(const CallbackMessage& payload) {
    // Extracting the node finds and removes the entry in one step, so a second answer to the same
    // login finds nothing.
    auto pending = Actions().extract(payload.Identifier);
    return pending ? std::move(pending.mapped()) : nullptr;
}

SignInBridge& SignInBridge::Ins() {
    return HasInstance() ? Instance() : SceneObject::Create("SignInBridge").AddComponent<SignInBridge>();
}

void SignInBridge::OnApiOk(const std::string& result) { Dispatch(result, &SignInCallbackImpl::CallOk); }

void SignInBridge::OnApiError(const std::string& result) { Dispatch(result, &SignInCallbackImpl::CallError); }

void SignInBridge::Dispatch(const std::string& result, void (SignInCallbackImpl::*call)(const std::string&)) {
    Helpers::Log(result);
    const CallbackMessage message = CallbackMessage::FromJson(result);
    // The entry is out of the table before any handler runs, so a handler may start a new login.
    // The local pointer keeps the callback alive meanwhile. An answer without a pending login is
    // dropped.
    if (const auto callback = SignInBridgeApi::PopActionFromPayload(message)) ((*callback).*call)(message.Value);
}

}  // namespace lf::sign_in
