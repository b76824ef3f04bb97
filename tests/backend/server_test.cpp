#include <QTcpSocket>

#include "backend/backend_fixture.h"
#include "backend/transport/connection.h"
#include "support/server_process.h"

namespace lf::backend {

ON_BOTH_DATABASES(Server);

TEST_P(Server, KilledInTheMiddleOfSavesLosesNothingThatItAcknowledged) {
    Now = std::chrono::system_clock::now();
    const Player mira = SignIn("mira");
    Handler.reset();
    ServerProcess server(Options.DatabaseLocation);

    std::vector<std::future<std::string>> saves;
    const auto connection = ConnectToServer(server.Url());
    for (int i = 0; i < 1000; ++i) {
        const std::string key = std::to_string(i);
        saves.push_back(connection->Send(Request("cloud.save", {{"items", {{key, i}, {key + "b", i}}}}, mira.Token)));
    }
    saves[20].wait();
    server.Kill();

    std::set<int> acknowledged;
    for (int i = 0; i < std::ssize(saves); ++i) {
        try {
            if (saves[i].get().contains("writeLock")) acknowledged.insert(i);
        } catch (const std::runtime_error&) {
            // No answer: the save may or may not have happened, but never by halves.
        }
    }
    server.Start();
    const json items = json::parse(connection->Send(Request("cloud.load", {}, mira.Token)).get()).at("result");
    EXPECT_TRUE(acknowledged.contains(20));
    for (int i = 0; i < std::ssize(saves); ++i) {
        const std::string key = std::to_string(i);
        EXPECT_TRUE(items.contains(key) || !acknowledged.contains(i)) << key;
        EXPECT_EQ(items.contains(key), items.contains(key + "b")) << key;
    }
}

TEST_P(Server, OutlivesNonsenseAndFloods) {
    const ServerProcess server(Options.DatabaseLocation);
    const QByteArray post = "POST /api HTTP/1.1\r\nHost: x\r\nContent-Length: ";
    for (const QByteArray& bytes : {QByteArray("\x01\xff nonsense\r\n\r\n"), QByteArray(post + "-5\r\n\r\n{}"),
                                    QByteArray(post + "99999999999999\r\n\r\n" + QByteArray(20 << 20, 'x'))}) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", server.Port());
        socket.write(bytes);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten()) continue;
        if (bytes.size() > 1 << 20)
            EXPECT_TRUE(socket.state() != socket.ConnectedState || socket.waitForDisconnected());
    }
    const auto connection = ConnectToServer(server.Url() + "/");
    EXPECT_THAT(connection->Send(std::string(RequestHandler::MaxRequestBytes + 1, ' ')).get(),
                testing::HasSubstr("TooLarge"));
    EXPECT_THAT(connection->Send(Request("cloud.load", {}, "guess")).get(), testing::HasSubstr("Unauthenticated"));
}

TEST_P(Server, HangsUpOnAPeerThatNeverReadsItsAnswers) {
    Now = std::chrono::system_clock::now();
    const Player mira = SignIn("mira");
    Ok("cloud.save", {{"items", {{"a", std::string(1 << 20, 'x')}}}}, mira);
    const ServerProcess server(Options.DatabaseLocation);
    const auto bystander = ConnectToServer(server.Url());

    const QByteArray body = QByteArray::fromStdString(Request("cloud.load", {}, mira.Token));
    QTcpSocket socket;
    socket.setReadBufferSize(1);
    socket.connectToHost("127.0.0.1", server.Port());
    for (int asked = 0; asked < 300 && socket.state() != socket.UnconnectedState; ++asked) {
        socket.write("POST /api HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket.waitForBytesWritten();
        ASSERT_THAT(bystander->Send(Request("auth.info", {}, mira.Token)).get(), testing::HasSubstr("mira"));
    }
    EXPECT_EQ(socket.state(), socket.UnconnectedState);
}

}  // namespace lf::backend
