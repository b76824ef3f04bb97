/*
 * Runs the server as a process of its own and checks what it does when it is killed, flooded or
 * left by its peers. Most tests first sign a player in through the fixture's handler, then start
 * the server on the same database, where the player's token is valid too. Well-formed requests go
 * through a Connection, while raw sockets send what a proper client would not. A second,
 * well-behaved connection shows in some tests that the others are still served.
 */
#include <QTcpSocket>
#include <fstream>
#include <sstream>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/backend_fixture.h"
#include "backend/transport/connection.h"
#include "support/server_process.h"

namespace lf::backend {

ON_BOTH_DATABASES(Server);

TEST_P(Server, KilledInTheMiddleOfSavesLosesNothingThatItAcknowledged) {
    // The server process cannot see the test's clock, so the token has to be issued at the real
    // time.
    Now = std::chrono::system_clock::now();
    const Player mira = SignIn("mira");
    Handler.reset();
    ServerProcess server(Options.DatabaseLocation);

    // The saves are sent without waiting for answers, so the kill finds many of them unfinished.
    // Each writes a pair of keys, such as \"7\" and \"7b\", in one request.
    std::vector<std::future<std::string>> saves;
    const auto connection = ConnectToServer(server.Url());
    for (int i = 0; i < 1000; ++i) {
        const std::string key = std::to_string(i);
        saves.push_back(connection->Send(Request("cloud.save", {{"items", {{key, i}, {key + "b", i}}}}, mira.Token)));
    }
    // Makes sure that at least this save was answered before the kill; without it the test could
    // pass with nothing acknowledged.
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
        // An acknowledged save must be there; one without an answer may be there or not.
        EXPECT_TRUE(items.contains(key) || !acknowledged.contains(i)) << key;
        // Both keys of a pair are present or both are absent, since a save is applied as a whole.
        EXPECT_EQ(items.contains(key), items.contains(key + "b")) << key;
    }
}

TEST_P(Server, OutlivesNonsenseAndFloods) {
    const ServerProcess server(Options.DatabaseLocation);
    // Ends just before the length, so that each case can add its own: a negative one, or one far
    // beyond the 20 MiB that follow.
    const QByteArray post = "POST /api HTTP/1.1\r\nHost: x\r\nContent-Length: ";
    for (const QByteArray& bytes : {QByteArray("\x01\xff nonsense\r\n\r\n"), QByteArray(post + "-5\r\n\r\n{}"),
                                    QByteArray(post + "99999999999999\r\n\r\n" + QByteArray(20 << 20, 'x'))}) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", server.Port());
        socket.write(bytes);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten()) continue;
        // Only the flood has to end in a hang-up. The state is checked first because
        // waitForDisconnected returns false on a socket that is already unconnected.
        if (bytes.size() > 1 << 20)
            EXPECT_TRUE(socket.state() != socket.ConnectedState || socket.waitForDisconnected());
    }
    const auto connection = ConnectToServer(server.Url() + "/");
    // One byte over the limit is enough for the refusal.
    EXPECT_THAT(connection->Send(std::string(RequestHandler::MaxRequestBytes + 1, ' ')).get(),
                testing::HasSubstr("TooLarge"));
    EXPECT_THAT(connection->Send(Request("cloud.load", {}, "guess")).get(), testing::HasSubstr("Unauthenticated"));
}

TEST_P(Server, HangsUpOnAPeerThatNeverReadsItsAnswers) {
    Now = std::chrono::system_clock::now();
    const Player mira = SignIn("mira");
    // Makes every answer to cloud.load at least 1 MiB long, so a few unread ones are enough to
    // fill the buffers between the two ends.
    Ok("cloud.save", {{"items", {{"a", std::string(1 << 20, 'x')}}}}, mira);
    const ServerProcess server(Options.DatabaseLocation);
    const auto bystander = ConnectToServer(server.Url());

    const QByteArray body = QByteArray::fromStdString(Request("cloud.load", {}, mira.Token));
    QTcpSocket socket;
    // With a full buffer of one byte Qt stops taking data from the system's socket, and the
    // answers pile up on the server's side.
    socket.setReadBufferSize(1);
    socket.connectToHost("127.0.0.1", server.Port());
    for (int asked = 0; asked < 300 && socket.state() != socket.UnconnectedState; ++asked) {
        socket.write("POST /api HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket.waitForBytesWritten();
        // The bystander gets its answer after each request, so the stalled peer may not block the
        // server.
        ASSERT_THAT(bystander->Send(Request("auth.info", {}, mira.Token)).get(), testing::HasSubstr("mira"));
    }
    // The loop also ends after 300 requests, and then this fails if the server has kept the
    // connection.
    EXPECT_EQ(socket.state(), socket.UnconnectedState);
}

// Sends the start of a request, or the whole of it, and resets the connection `after` that, instead of closing it.
void SendAndReset(int port, const std::string& bytes, std::chrono::milliseconds after = {}) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(peer, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(send(peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    std::this_thread::sleep_for(after);
    // Lingering for zero seconds makes close drop unsent data and send a reset in place of the
    // orderly end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(peer);
}

TEST_P(Server, SaysNothingOfPeersThatResetTheirConnectionAndServesOn) {
    Now = std::chrono::system_clock::now();
    const Player mira = SignIn("mira");
    Handler.reset();
    const std::filesystem::path errors = Folder.filePath("server.err").toStdString();
    const ServerProcess server(Options.DatabaseLocation, errors);
    const auto connection = ConnectToServer(server.Url());

    const auto post = [](const std::string& body) {
        return "POST /api HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string request = post(Request("auth.info", {}, mira.Token));
    // The server answers requests that came together one by one, each a turn of its event loop after the one before.
    std::string saves;
    // All 64 saves go out in one piece, so a reset can come while some are answered and others
    // still wait.
    for (int i = 0; i < 64; ++i) {
        saves += post(Request("cloud.save", {{"items", {{std::to_string(i), std::string(1000, 'x')}}}}, mira.Token));
    }
    for (int i = 0; i < 10; ++i) {
        // In the headers, in the body, waiting for its answer, and while the answers to many are on their way.
        SendAndReset(server.Port(), request.substr(0, 20));
        // Ten bytes short of the announced length, so the server is still waiting for the rest of
        // the body.
        SendAndReset(server.Port(), request.substr(0, request.size() - 10));
        SendAndReset(server.Port(), request);
        SendAndReset(server.Port(), saves, std::chrono::milliseconds(2));
        ASSERT_THAT(connection->Send(Request("auth.info", {}, mira.Token)).get(), testing::HasSubstr("mira"));
    }

    std::ostringstream said;
    said << std::ifstream(errors).rdbuf();
    // Qt begins its warnings about reading or writing a closed device with this class name.
    EXPECT_THAT(said.str(), testing::Not(testing::HasSubstr("QIODevice")));
}

}  // namespace lf::backend
