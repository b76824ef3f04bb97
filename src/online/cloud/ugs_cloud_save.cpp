// UgsService: the cloud save and the push consent that is kept in it.
#include "online/cloud/cloud_items.h"
#include "online/cloud/ugs_service.h"
#include "online/library/backend_client.h"
#include "online/platform/push_service.h"

namespace lf {

using nlohmann::json;

NetTask<std::map<std::string, json>> UgsService::GetValues() {
    using Values = std::map<std::string, json>;
    return Guarded<Values>([]() -> NetTask<Values> {
        json items = co_await BackendClient::Get().Call("cloud.load");
        Values values;
        for (auto& [key, item] : items.items()) values.emplace(key, std::move(item.at("value")));
        for (const char* key : cloud_items::Reserved) values.erase(key);
        co_return Ok{std::move(values)};
    });
}

NetTask<> UgsService::SetValues(std::map<std::string, std::string> values) {
    return Communicate<Unit>([this, values = std::move(values)]() -> NetTask<> {
        if (!co_await WasSetPlayerNameImpl()) co_return Error{NetError::Ugs::DeletedAccount()};
        if (!co_await IsValidSession()) co_return Error{NetError::Ugs::InvalidSession()};
        co_await BackendClient::Get().Call("cloud.save", {{"items", values}});
        co_return Ok{};
    });
}

NetTask<> UgsService::DeleteAll() {
    return Guarded<Unit>([]() -> NetTask<> {
        co_await BackendClient::Get().Call("cloud.deleteAll");
        co_return Ok{};
    });
}

NetTask<> UgsService::DeleteValue(std::string key) {
    return Guarded<Unit>([key = std::move(key)]() -> NetTask<> {
        const auto item = co_await cloud_items::Load(key);
        if (!item) co_return Error{NetError::Ugs::NotFound()};
        co_await BackendClient::Get().Call("cloud.delete", {{"key", key}, {"writeLock", item->WriteLock}});
        co_return Ok{};
    });
}

NetTask<> UgsService::InitializePushNotification() {
    return Guarded<Unit>([this]() -> NetTask<> {
        PushService& push = PushService::Get();
        if (co_await push.CheckAndFixDependencies()) {
            _pushTokens = Subscription::Holding(
                push.TokenReceived.Subscribe([this](const std::string& token) { OnTokenReceived(token); }),
                push.MessageReceived.Subscribe(&UgsService::OnMessageReceived));
        }
        co_return Ok{};
    });
}

NetTask<std::optional<bool>> UgsService::GetPushAllow() {
    return Guarded<std::optional<bool>>([]() -> NetTask<std::optional<bool>> {
        const auto consent = co_await cloud_items::Load(cloud_items::PushAllow);
        co_return Ok{consent ? std::optional(consent->Value.get<bool>()) : std::nullopt};
    });
}

NetTask<> UgsService::SetPushAllow(bool isAllow) {
    return Guarded<Unit>([isAllow]() -> NetTask<> {
        PushService::Get().SetTokenRegistrationOnInit(isAllow);
        co_await cloud_items::Save(cloud_items::PushAllow, isAllow);
        co_return Ok{};
    });
}

}  // namespace lf
