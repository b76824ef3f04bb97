#include "backend/transport/http_server.h"

#include <QHostInfo>
#include <QHttpServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <fmt/format.h>

namespace lf::backend {
namespace {

constexpr qint64 MaxBufferedBytes = 2 * RequestHandler::MaxRequestBytes;
constexpr int Backlog = 512;

// Qt collects a whole request before anyone can look at its size. One that is somewhat too large gets the handler's
// refusal; this listener hangs up on one that would fill the memory, and on a peer that asks on without reading.
class Listener final : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto unanswered = std::make_shared<qint64>(0);
        connect(socket, &QTcpSocket::bytesWritten, socket, [unanswered] { *unanswered = 0; });
        connect(socket, &QTcpSocket::readyRead, socket, [socket, unanswered] {
            *unanswered += socket->bytesAvailable();
            if (*unanswered + socket->bytesToWrite() > MaxBufferedBytes) socket->abort();
        });
        // After answering one of several requests that came together, the HTTP server reads the socket again on a
        // later turn of the event loop. A peer that has hung up or reset meanwhile has closed it, and that read would
        // be reported as a fault. A closed socket has nothing left to read, so nobody is told that it has.
        connect(socket, &QIODevice::aboutToClose, socket,
                [socket] { QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr); });
        addPendingConnection(socket);
    }
};

QHostAddress Resolve(const std::string& host) {
    const QString name = QString::fromStdString(host);
    if (QHostAddress literal; literal.setAddress(name)) return literal;
    const QList<QHostAddress> addresses = QHostInfo::fromName(name).addresses();
    if (addresses.isEmpty()) throw std::runtime_error(fmt::format("unknown host '{}'", host));
    return addresses.front();
}

}  // namespace

HttpServer::HttpServer(RequestHandler& handler, const std::string& host, std::uint16_t port)
    : _server(std::make_unique<QHttpServer>()) {
    _server->route("/api", QHttpServerRequest::Method::Post, [&handler](const QHttpServerRequest& request) {
        const QByteArray body = request.body();
        const Response response = handler.Handle({body.constData(), static_cast<std::size_t>(body.size())});
        return QHttpServerResponse("application/json", QByteArray::fromStdString(response.Body),
                                   static_cast<QHttpServerResponse::StatusCode>(response.Status));
    });

    auto listener = std::make_unique<Listener>();
    listener->setListenBacklogSize(Backlog);
    if (!listener->listen(Resolve(host), port)) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", host, port, listener->errorString().toStdString()));
    }
    _port = listener->serverPort();
    _server->bind(listener.release());
}

HttpServer::~HttpServer() = default;

}  // namespace lf::backend
