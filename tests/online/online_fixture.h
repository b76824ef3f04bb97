/*
 * Signs players in and runs the online client against a backend inside the test process.
 * InstantSignIn stands in for the login sheet: it asks the backend for an account and hands the
 * result to the sign-in bridge. In OnlineTest the client's requests pass through Send, which
 * records the operation and then leaves it pending, answers it from CannedAnswers or forwards it
 * to the connection. Tasks move on while the engine steps, which is what Await does.
 */
#pragma once

#include <set>

#include <gmock/gmock.h>

#include "backend/transport/connection.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "game/online_setup.h"
#include "online/client_manager.h"
#include "online/library/backend_client.h"
#include "online/sign_in/sign_in_bridge.h"

namespace lf {

// Answers every login at once with an ID token for one account, where the game would show its sheet.
class InstantSignIn final : public sign_in::ISignInPlugin {
public:
    explicit InstantSignIn(std::string account) : _account(std::move(account)) {}

    void Login(const std::string& identifier, sign_in::LoginType) override { _answer = Answer(identifier).Logged(); }
    void OpenCustomTabView(const std::string&) override {}

private:
    // Takes the identifier by value because the coroutine still needs it after the await, when the
    // caller's string may be gone.
    Task<> Answer(std::string identifier) {
        const auto account =
            co_await BackendClient::Get().CallSignedOut("identity.signIn", {{"name", _account}, {"passphrase", ""}});
        sign_in::SignInBridge::Ins().OnApiOk(sign_in::CallbackMessage::WrapValue(identifier, account.dump()));
    }

    std::string _account;
    Task<> _answer;
};

template <class T>
T Await(Engine& engine, Task<T> task) {
    if (!engine.StepUntil([&task] { return task.IsDone(); })) throw std::runtime_error("The task never ended");
    return task.Result();
}

inline void OfferAccount(const std::string& account) {
    sign_in::NativeInterface::Get().Plugin = std::make_unique<InstantSignIn>(account);
}

// Connects the built-in backend and signs a named player in, as the title would have.
inline void SignInForTest(Engine& engine, const std::string& name) {
    ConnectOnlineServices({});
    OfferAccount(name);
    ClientManager& hub = ClientManager::Instance();
    // A failed ASSERT returns from this function alone, so the calling test goes on.
    ASSERT_FALSE(Await(engine, hub.Initialize()));
    ASSERT_EQ(Await(engine, hub.LoginGoogle()), ELoginResult::SignedIn);
    ASSERT_TRUE(Await(engine, hub.UgsService().SetPlayerName(name)).IsOk());
}

// A started hub, with nobody signed in, on a backend whose requests the test can see and spoil.
class OnlineTest : public testing::Test {
protected:
    OnlineTest() { Restart(); }

    // A new run of the game on the same device and the same backend.
    void Restart() {
        // The old engine must be gone before the new one is built; a plain assignment would have
        // both alive for a moment.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.DataFolder = _folder.Path()});
        ConnectOnlineServices({});
        Backend.Config.RequirePassphrase = false;
        Backend.Config.HashCost = 4;
        _connection = backend::ConnectDirectly(Backend);
        BackendClient::Get().Connect({.Send = [this](std::string request) { return Send(std::move(request)); }});
        EXPECT_FALSE(Await(Hub().Initialize()));
    }

    static ClientManager& Hub() { return ClientManager::Instance(); }
    static UgsService& Ugs() { return Hub().UgsService(); }

    template <class T>
    T Await(Task<T> task) {
        return lf::Await(*engine, std::move(task));
    }

    // The error's code, or 0.
    template <class T>
    std::uint32_t Code(NetTask<T> task) {
        const auto result = Await(std::move(task));
        return result.IsOk() ? 0 : result.E().Code;
    }

    void SignIn(const std::string& name) {
        OfferAccount(name);
        ASSERT_EQ(Await(Hub().LoginGoogle()), ELoginResult::SignedIn);
        ASSERT_EQ(Code(Ugs().SetPlayerName(name)), 0U);
    }

private:
    std::future<std::string> Send(std::string request) {
        const std::string operation = nlohmann::json::parse(request)["op"];
        Requests.push_back(operation);
        // The promise is kept because destroying it would complete the future with a
        // broken_promise error, which is an answer too. This set is looked at before
        // CannedAnswers, so it wins when an operation is in both.
        if (Unanswered.contains(operation)) return _neverAnswered.emplace_back().get_future();
        if (!CannedAnswers.contains(operation)) return _connection->Send(std::move(request));
        std::promise<std::string> answer;
        answer.set_value(CannedAnswers[operation]);
        return answer.get_future();
    }

    TemporaryFolder _folder;
    std::unique_ptr<backend::Connection> _connection;
    std::vector<std::promise<std::string>> _neverAnswered;

protected:
    std::chrono::system_clock::time_point BackendTime{std::chrono::days(20'000)};
    // Needs _folder to be declared earlier, since the path is read here. Now reads BackendTime at
    // the time of the call, so a test moves the backend's clock by changing that field.
    backend::HandlerOptions Backend{.DatabaseLocation = _folder.Path() / "server.sqlite",
                                    .Durability = backend::Database::Durability::Unflushed,
                                    .Now = [this] { return BackendTime; }};
    std::vector<std::string> Requests;
    std::map<std::string, std::string> CannedAnswers;
    // Operations that the backend takes and never answers.
    std::set<std::string> Unanswered;
    // Declared last and so destroyed first, while the connection and the folder still exist.
    std::unique_ptr<Engine> engine;
};

}  // namespace lf
