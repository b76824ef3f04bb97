/*
 * Gives each test a request handler in the test's own process, over a database made for that test.
 * SetUp fills Options and Restart builds the handler from them, so a test that changes Options
 * calls Restart afterwards. Ask, Ok and Refused turn an operation into the JSON text that Request
 * writes and read the answer's JSON, and SignIn chains such calls into a Player whose token the
 * later ones carry.
 */
#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <cstdlib>

#include <gmock/gmock.h>

#include "backend/api/request_handler.h"
#include "backend/services/secrets.h"

namespace lf::backend {

using nlohmann::json;

enum class Storage { Sqlite, Postgres };

// A request handler on an empty database of its own, with a clock that the test moves. PostgreSQL takes part when
// LANTERNFALL_TEST_POSTGRES holds a URL; tools/build/with_postgres.sh provides one.
class BackendTest : public testing::TestWithParam<Storage> {
protected:
    struct Player {
        std::string Id;
        std::string Token;
        std::string Session;
    };

    void SetUp() override {
        Options.Config.HashCost = 4;
        Options.Durability = Database::Durability::Unflushed;
        // Reads the member at each call, so moving Now takes effect without a Restart.
        Options.Now = [this] { return Now; };
        Options.DatabaseLocation = Folder.filePath("backend.sqlite").toStdString();
        if (GetParam() == Storage::Postgres) {
            const char* server = std::getenv("LANTERNFALL_TEST_POSTGRES");
            // The skip returns before Restart, which leaves Handler empty; the test body does not
            // run then.
            if (!server) GTEST_SKIP() << "LANTERNFALL_TEST_POSTGRES is not set";
            Options.DatabaseLocation = CreatePostgresDatabase(QUrl(server));
        }
        Restart();
    }

    // emplace destroys the old handler before it builds the new one, and the location stays the
    // same, so what was stored must survive on disk.
    void Restart() { Handler.emplace(Options); }

    static std::string Request(const std::string& op, const json& args, const std::string& token) {
        // A `{}` passed as args arrives as JSON null, and is sent as an empty object.
        return json{{"op", op}, {"token", token}, {"args", args.is_null() ? json::object() : args}}.dump();
    }

    json Ask(const std::string& op, const json& args, const Player& player = {}) {
        return json::parse(Handler->Handle(Request(op, args, player.Token)).Body);
    }

    json Ok(const std::string& op, const json& args, const Player& player = {}) {
        json answer = Ask(op, args, player);
        EXPECT_TRUE(answer.contains("result")) << op << ": " << answer;
        // A refusal fails the test without stopping it, and the missing member then reads as null.
        return answer["result"];
    }

    // The kind of the refusal, or "" when there was none.
    std::string Refused(const std::string& op, const json& args, const Player& player = {}) {
        return Ask(op, args, player).value("/error/kind"_json_pointer, "");
    }

    json IdToken(const std::string& account) {
        return {{"idToken", Ok("identity.signIn", {{"name", account}, {"passphrase", "open sesame"}})["idToken"]}};
    }

    static Player PlayerOf(const json& grant) {
        return {grant.at("playerId"), grant.at("accessToken"), grant.at("sessionToken")};
    }

    Player SignIn(const std::string& account) {
        const Player player = PlayerOf(Ok("auth.signInWithIdToken", IdToken(account)));
        Ok("auth.setName", {{"name", account}}, player);
        return player;
    }

private:
    static std::string CreatePostgresDatabase(QUrl url) {
        const QString name = "test_" + QString::fromStdString(secrets::RandomHex(8));
        {
            // The inner block ends the life of the connection object before removeDatabase, which
            // Qt requires of a connection that is no longer in use.
            QSqlDatabase server = QSqlDatabase::addDatabase("QPSQL", name);
            server.setHostName(url.host().isEmpty() ? QUrlQuery(url).queryItemValue("host") : url.host());
            server.setPort(url.port());
            server.setDatabaseName(url.path().mid(1));
            EXPECT_TRUE(server.open(url.userName(), url.password()));
            EXPECT_TRUE(QSqlQuery(server).exec("CREATE DATABASE " + name));
        }
        QSqlDatabase::removeDatabase(name);
        url.setPath("/" + name);
        return url.toString().toStdString();
    }

    // QCoreApplication keeps a reference to the count and the pointer to the arguments, so these
    // are declared before it and outlive it.
    int _argumentCount = 1;
    char _programName[14] = "backend_tests";
    char* _arguments[2] = {_programName, nullptr};
    QCoreApplication _application{_argumentCount, _arguments};

protected:
    // Members are destroyed in reverse order: the handler lets go of its database before the
    // folder is deleted.
    QTemporaryDir Folder;
    std::chrono::system_clock::time_point Now{std::chrono::days(20'000)};
    HandlerOptions Options;
    std::optional<RequestHandler> Handler;
};

// The alias lets suites share one fixture and still be reported under their own names, with Sqlite
// or Postgres at the end of each test's name.
#define ON_BOTH_DATABASES(Suite)                                                           \
    using Suite = BackendTest;                                                             \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Storage::Sqlite, Storage::Postgres), \
                             [](const auto& info) { return info.param == Storage::Sqlite ? "Sqlite" : "Postgres"; })

}  // namespace lf::backend
