#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/api/request_handler.h"

class QHttpServer;

namespace lf::backend {

// Serves a request handler at POST /api, on the event loop of the thread that made it. An answer leaves only after
// its transaction has been committed.
class HttpServer {
public:
    // Port 0 takes any free one. Throws std::runtime_error when the address cannot be listened on.
    HttpServer(RequestHandler& handler, const std::string& host, std::uint16_t port);
    ~HttpServer();

    std::uint16_t Port() const { return _port; }

private:
    std::unique_ptr<QHttpServer> _server;
    std::uint16_t _port = 0;
};

}  // namespace lf::backend
