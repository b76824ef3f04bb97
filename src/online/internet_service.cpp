#include "online/internet_service.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "online/library/backend_client.h"
#include "online/start_notices.h"

namespace lf {
namespace {

constexpr double TimeoutSeconds = 15;

}  // namespace

InternetService::InternetService() : _timeoutTimeSpan(TimeoutSeconds) {
    ExceptionToNetError[typeid(OperationCanceledException)] = NetError::Timeout();
    ExceptionToNetError[typeid(StorageFullException)] = NetError::Ugs::StorageFull();
}

bool InternetService::IsConnected() {
    return Device::Get().Reachability != EReachability::NotReachable && BackendClient::Get().HasRoute();
}

NetError InternetService::ToNetError(const std::exception& failure) const {
    const auto known = ExceptionToNetError.find(typeid(failure));
    NetError error = known != ExceptionToNetError.end() ? known->second : NetError::UnknownException();
    error.ExceptionOrNull = std::current_exception();
    return error;
}

NetError InternetService::LogFailure(NetError error) {
    const std::string message = error.ExceptionMessage();
    const std::string line = fmt::format("{}, {}", error, message.empty() ? "null" : message);
    // A full device is no fault of the game: the player is told once, play goes on and the caller, which warns of its
    // own failure, tries again.
    if (error == NetError::Ugs::StorageFull()) {
        Log::Info(line);
        TellStorageFull();
        return error;
    }
    Log::Error(line);
    return error;
}

}  // namespace lf
