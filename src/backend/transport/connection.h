#pragma once

#include <future>
#include <memory>
#include <string>

#include "backend/api/request_handler.h"

namespace lf::backend {

// A client's way to a request handler. The future holds the answer's text, or an exception when there was none.
class Connection {
public:
    virtual ~Connection() = default;
    virtual std::future<std::string> Send(std::string request) = 0;
    // False while the machine has no network that could lead to the handler.
    virtual bool HasRoute() const { return true; }
};

// A handler in this process, on a thread of its own so that the caller never waits for the disk. What has been sent
// is still carried out when the connection is destroyed.
std::unique_ptr<Connection> ConnectOnThread(HandlerOptions options);

// A handler that answers inside Send, for runs that must replay exactly.
std::unique_ptr<Connection> ConnectDirectly(HandlerOptions options);

// A server at an http or https URL; throws std::invalid_argument for any other.
std::unique_ptr<Connection> ConnectToServer(const std::string& url);

}  // namespace lf::backend
