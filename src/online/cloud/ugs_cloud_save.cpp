// UgsService: the cloud save and the push consent that is kept in it.
#include "online/cloud/cloud_items.h"
#include "online/cloud/ugs_service.h"
#include "online/library/backend_client.h"
#include "online/platform/push_service.h"

namespace lf {

using nlohmann::json;

NetTask<std::map<std::string, json>> UgsService::GetValues() {
    using Values = std::map<std::string, json>;
    return Guarded<Values>([this]() -> NetTask<Values> {
        json items = co_await WithCancellation(BackendClient::Get().Call("cloud.load"), CurrentTimeoutToken());
        Values values;
        // An item comes wrapped together with its write lock; callers get the inner value alone.
        for (auto& [key, item] : items.items()) values.emplace(key, std::move(item.at("value")));
        // Left in, these would look like game data to the save store. Erasing an absent key does
        // nothing, so a new account needs no special case.
        for (const char* key : cloud_items::Reserved) values.erase(key);
        co_return Ok{std::move(values)};
    });
}

NetTask<> UgsService::SetValues(std::map<std::string, std::string> values) {
    return Communicate<Unit>([this, values = std::move(values)]() -> NetTask<> {
        // The name flag is checked before the session, which is why this goes through Communicate
        // and not Guarded. An account with neither item fails both checks, and it has to be
        // reported as DeletedAccount; with the order turned round it would come out as
        // InvalidSession.
        if (!co_await WasSetPlayerNameImpl(CurrentTimeoutToken())) co_return Error{NetError::Ugs::DeletedAccount()};
        if (!co_await IsValidSession(CurrentTimeoutToken())) co_return Error{NetError::Ugs::InvalidSession()};
        co_await WithCancellation(BackendClient::Get().Call("cloud.save", {{"items", values}}), CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> UgsService::DeleteAll() {
    return Guarded<Unit>([this]() -> NetTask<> {
        co_await WithCancellation(BackendClient::Get().Call("cloud.deleteAll"), CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> UgsService::DeleteValue(std::string key) {
    return Guarded<Unit>([this, key = std::move(key)]() -> NetTask<> {
        // Loaded for its write lock, which the delete call has to send along. A missing key ends
        // here, before any deletion is requested.
        const auto item = co_await cloud_items::Load(key, CurrentTimeoutToken());
        if (!item) co_return Error{NetError::Ugs::NotFound()};
        co_await WithCancellation(
            BackendClient::Get().Call("cloud.delete", {{"key", key}, {"writeLock", item->WriteLock}}),
            CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> UgsService::InitializePushNotification() {
    return Guarded<Unit>([this]() -> NetTask<> {
        PushService& push = PushService::Get();
        if (co_await WithCancellation(push.CheckAndFixDependencies(), CurrentTimeoutToken())) {
            // The handler holds this service, so the subscription must end before the service
            // does. When the dependency check answers false, the request still succeeds, but
            // nothing is subscribed and DeviceToken keeps its value.
            _pushTokens = Subscription::Holding(
                push.TokenReceived.Subscribe([this](const std::string& token) { OnTokenReceived(token); }),
                push.MessageReceived.Subscribe(&UgsService::OnMessageReceived));
        }
        co_return Ok{};
    });
}

NetTask<std::optional<bool>> UgsService::GetPushAllow() {
    return Guarded<std::optional<bool>>([this]() -> NetTask<std::optional<bool>> {
        const auto consent = co_await cloud_items::Load(cloud_items::PushAllow, CurrentTimeoutToken());
        // Three answers are possible: true, false, and nullopt when no choice is stored. Don't
        // fold the last into false.
        co_return Ok{consent ? std::optional(consent->Value.get<bool>()) : std::nullopt};
    });
}

NetTask<> UgsService::SetPushAllow(bool isAllow) {
    return Guarded<Unit>([this, isAllow]() -> NetTask<> {
        // Takes effect on the device before the cloud write, so it holds even if the save then
        // fails.
        PushService::Get().SetTokenRegistrationOnInit(isAllow);
        co_await cloud_items::Save(cloud_items::PushAllow, isAllow, CurrentTimeoutToken());
        co_return Ok{};
    });
}

}  // namespace lf
