#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <string>

namespace lf {

// The way to a backend, which game/ plugs in: the one built into the game, or a server.
struct BackendLink {
    // The future holds the answer's text, or an exception when there was none.
    std::function<std::future<std::string>(std::string request)> Send;
    // False while the machine has no network that could lead there.
    std::function<bool()> HasRoute = [] { return true; };
    // Empty for the built-in backend.
    std::string ServerUrl;
    // How long a frame may wait for an answer. Only a simulated run waits, so that its clock does not outrun a server.
    std::chrono::milliseconds Patience{0};
};

}  // namespace lf
