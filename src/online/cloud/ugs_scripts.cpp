// UgsService: the server-side scripts and the version check.
#include "engine/platform/application.h"
#include "online/cloud/app_version.h"
#include "online/cloud/plain_text.h"
#include "online/cloud/ugs_service.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using nlohmann::json;

// This and the next two are the readers for CallScript. They run inside the request, so an answer
// they can't read fails that request.
std::string AsText(const std::string& answer) { return answer; }

UseCouponResponseDTO AsCouponResponse(const std::string& answer) { return json::parse(answer); }

// Blanks around the number are accepted, so " 12 " gives 12. An empty answer throws and does not
// count as 0.
int AsInteger(const std::string& answer) {
    if (const auto number = plain_text::ParseInt(answer)) return *number;
    throw std::invalid_argument("'" + answer + "' is not a whole number");
}

}  // namespace

// T follows from the reader that is passed in. The endpoint and arguments are held by value in the
// routine, since the caller's temporaries may be gone by the time it runs.
template <class T>
NetTask<T> UgsService::CallScript(std::string endpoint, json arguments, T (*read)(const std::string&)) {
    return Communicate<T>(
        [this, endpoint = std::move(endpoint), arguments = std::move(arguments), read]() -> NetTask<T> {
            co_return Ok{read(co_await WithCancellation(
                BackendClient::Get().CallEndpoint(ModuleName, endpoint, arguments), CurrentTimeoutToken()))};
        });
}

NetTask<UseCouponResponseDTO> UgsService::UseCoupon(std::string couponCode) {
    return CallScript("UseCoupon", {{"couponCode", std::move(couponCode)}}, AsCouponResponse);
}

NetTask<std::string> UgsService::OnUploadSaveDataJson(std::string jsonData) {
    return CallScript("UploadSaveDataJson", {{"jsonData", std::move(jsonData)}}, AsText);
}

NetTask<int> UgsService::ErrorLogging(std::string code, std::string message) {
    return CallScript("ErrorLogging", {{"errorCode", std::move(code)}, {"errorMessage", std::move(message)}},
                      AsInteger);
}

NetTask<std::string> UgsService::Ping() { return CallScript("Ping", {}, AsText); }

NetTask<UseCouponResponseDTO> UgsService::ResetCoupons() { return CallScript("ResetCoupons", {}, AsCouponResponse); }

NetTask<> UgsService::Test() {
    // Unit is spelled out because T can't be deduced from a lambda; once T is known, the lambda
    // converts to the function pointer. The script's answer is ignored.
    return CallScript<Unit>("Test", {}, [](const std::string&) { return Unit(); });
}

// Calls the same server module, but through Guarded and not CallScript: a device that has lost the
// session gets InvalidSession, and its report is not sent.
NetTask<std::string> UgsService::LoggingValues(TrackingDataDTO dto) {
    return Guarded<std::string>([this, dto = std::move(dto)]() -> NetTask<std::string> {
        co_return Ok{co_await WithCancellation(
            BackendClient::Get().CallEndpoint(ModuleName, "Tracking", {{"trackingData", dto}}), CurrentTimeoutToken())};
    });
}

NetTask<bool> UgsService::ShouldUpdate() {
    return Guarded<bool>([this]() -> NetTask<bool> {
        const json configuration =
            co_await WithCancellation(BackendClient::Get().Call("config.fetch"), CurrentTimeoutToken());
        const json& entry = configuration.at("AppVersion");
        const AppVersion published{entry.at("version"), entry.at("hotfix"), entry.at("url")};
        // Stored whatever the comparison gives, so GetUpdateUrl is filled after any successful
        // check and empty before the first.
        _lastUpdateUrl = published.URL;
        // Published 5.3.1 against build 5.3.0-2 gives true at the third part. Published 5.3 with
        // hotfix 3 against 5.3.0-2 also gives true, since the missing part counts as 0 and 2 < 3;
        // against plain 5.3.0 it gives false.
        co_return Ok{published.IsNewerThan(Application::Version())};
    });
}

}  // namespace lf
