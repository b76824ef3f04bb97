#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QThread>

#include "backend/transport/connection.h"

namespace lf::backend {
namespace {

// The game's own time-out stands still while the game is paused, so a silent server is given up on here too.
constexpr int TransferTimeoutMilliseconds = 20'000;
// What a proxy in front of the server may answer.
constexpr int TooManyRequests = 429;

QUrl EndpointOf(const std::string& server) {
    QUrl url(QString::fromStdString(server), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        throw std::invalid_argument("the server must be an http:// or https:// URL, not '" + server + "'");
    }
    url.setPath(url.path() + (url.path().endsWith('/') ? "api" : "/api"));
    return url;
}

// The network runs on a thread of its own, so answers arrive whether or not the caller has an event loop.
class HttpConnection final : public Connection {
public:
    explicit HttpConnection(const std::string& server)
        : _request(EndpointOf(server)), _network(new QNetworkAccessManager) {
        _request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        _request.setTransferTimeout(TransferTimeoutMilliseconds);
        // Requests hold credentials, which must not follow a redirect to another host.
        _request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        if (const QString host = _request.url().host();
            host != "localhost" && !QHostAddress(host).isLoopback() &&
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            _networkState = QNetworkInformation::instance();
        }
        _network->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _network, &QObject::deleteLater);
        _thread.start();
    }

    ~HttpConnection() override {
        _thread.quit();
        _thread.wait();
    }

    std::future<std::string> Send(std::string request) override {
        auto answer = std::make_shared<std::promise<std::string>>();
        std::future<std::string> future = answer->get_future();
        QMetaObject::invokeMethod(_network, [this, answer, body = QByteArray::fromStdString(request)] {
            QNetworkReply* reply = _network->post(_request, body);
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] { Finish(*reply, *answer); });
        });
        return future;
    }

    bool HasRoute() const override {
        return !_networkState || _networkState->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    static void Finish(QNetworkReply& reply, std::promise<std::string>& answer) {
        reply.deleteLater();
        // A refusal is an answer too, although its status is an error.
        if (reply.isOpen() && reply.header(QNetworkRequest::ContentTypeHeader).toString().contains("json")) {
            answer.set_value(reply.readAll().toStdString());
        } else if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute) == TooManyRequests) {
            answer.set_value(R"({"error":{"kind":"RateLimited","message":"Too many requests"}})");
        } else {
            answer.set_exception(std::make_exception_ptr(std::runtime_error(reply.errorString().toStdString())));
        }
    }

    QNetworkRequest _request;
    const QNetworkInformation* _networkState = nullptr;  // Null when it is unknown or does not matter.
    QThread _thread;
    QNetworkAccessManager* _network;  // Deleted by its thread.
};

}  // namespace

std::unique_ptr<Connection> ConnectToServer(const std::string& url) { return std::make_unique<HttpConnection>(url); }

}  // namespace lf::backend
