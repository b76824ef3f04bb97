#pragma once

#include <optional>

#include "online/library/backend_client.h"

namespace lf::playtest {

// Lets `spoil` see each request of this run first; it may answer in the backend's place.
inline void Intercept(std::function<std::optional<std::string>(const std::string&)> spoil) {
    BackendLink link = BackendClient::Get().Link();
    link.Send = [spoil, send = link.Send](std::string request) {
        const auto answer = spoil(request);
        if (!answer) return send(std::move(request));
        std::promise<std::string> promise;
        promise.set_value(*answer);
        return promise.get_future();
    };
    BackendClient::Get().Connect(std::move(link));
}

}  // namespace lf::playtest
