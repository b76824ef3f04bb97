#include <QCoreApplication>
#include <QTemporaryDir>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/transport/connection.h"
#include "support/server_process.h"

namespace lf {
namespace {

using nlohmann::json;

// A signed-in player with a connection of their own.
class Client {
public:
    Client(const std::string& url, int number) : _connection(backend::ConnectToServer(url)) {
        _token = Ask("auth.signUp", {{"username", fmt::format("player{}", number)}, {"password", "a long password"}})
                     .at("accessToken");
        Ask("cloud.save", {{"items", {{"had_set_player_name", true}, {"session_id", 1'000'000'000}}}});
    }

    // The three requests that the game makes for one save: the name flag, the session id, then a typical batch.
    void Save(int round) {
        Ask("cloud.load", {{"keys", {"had_set_player_name"}}});
        Ask("cloud.load", {{"keys", {"session_id"}}});
        json items;
        for (int key = 0; key < 5; ++key) {
            items[fmt::format("Item_{}", 100'001 + key)] = fmt::format("{:0100}", round);
        }
        Ask("cloud.save", {{"items", items}});
    }

private:
    json Ask(const char* op, const json& args) {
        const json request{{"op", op}, {"token", _token}, {"args", args}};
        return json::parse(_connection->Send(request.dump()).get()).at("result");
    }

    std::unique_ptr<backend::Connection> _connection;
    std::string _token;
};

// Fifty clients save as fast as the real server, on a SQLite file, answers them over loopback.
void CloudSavesOverLoopback(benchmark::State& state) {
    constexpr int Clients = 50;
    constexpr int SavesEach = 100;

    int argumentCount = 0;
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance()) application.emplace(argumentCount, nullptr);
    const QTemporaryDir folder;
    const ServerProcess server(folder.filePath("bench.sqlite").toStdString());
    std::vector<Client> clients;
    clients.reserve(Clients);
    for (int number = 0; number < Clients; ++number) clients.emplace_back(server.Url(), number);

    for (auto _ : state) {
        std::vector<std::jthread> threads;
        threads.reserve(clients.size());
        for (Client& client : clients) {
            threads.emplace_back([&client] {
                for (int round = 0; round < SavesEach; ++round) client.Save(round);
            });
        }
    }
    state.counters["saves"] = {static_cast<double>(state.iterations()) * Clients * SavesEach,
                               benchmark::Counter::kIsRate};
}
BENCHMARK(CloudSavesOverLoopback)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace lf
