#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/core/task.h"
#include "online/library/backend_exceptions.h"
#include "online/library/backend_link.h"

namespace lf {

// The backend's own client library: it knows who is signed in, renews the access token, and turns a refusal into an
// exception of backend_exceptions.h. It has no gate and no time-out; the game goes through UgsService for those.
// Every answer arrives on a later frame, whatever the time scale.
class BackendClient {
public:
    static BackendClient& Get() { return PerRun<BackendClient>(); }

    void Connect(BackendLink link) { _link = std::move(link); }
    const BackendLink& Link() const { return _link; }
    bool HasRoute() const { return _link.HasRoute(); }
    bool IsRemote() const { return !_link.ServerUrl.empty(); }

    Task<> Initialize(std::string environment);

    Task<> SignUp(std::string username, std::string password);
    Task<> SignInWithPassword(std::string username, std::string password);
    Task<> SignInWithIdToken(std::string idToken);
    // Never creates an account.
    Task<> SignInWithCachedSession();
    void SignOut(bool clearCachedSession = false);
    Task<> DeleteAccount();

    bool IsSignedIn() const { return !_playerId.empty(); }
    // Signed in, with an access token that has not run out.
    bool IsAuthorized() const { return IsSignedIn() && !IsExpired(); }
    bool IsExpired() const;
    bool SessionTokenExists() const;
    // Empty when nobody is signed in.
    const std::string& PlayerId() const { return _playerId; }

    // An operation on behalf of the signed-in player.
    Task<nlohmann::json> Call(std::string operation, nlohmann::json arguments = nlohmann::json::object());
    // An operation that brings its own credentials.
    Task<nlohmann::json> CallSignedOut(std::string operation, nlohmann::json arguments);
    // A server-side script, whose answer is a text.
    Task<std::string> CallEndpoint(std::string module, std::string endpoint, nlohmann::json arguments);
    // Sends without waiting for the answer, for when the game is closing.
    void Post(const std::string& operation, const nlohmann::json& arguments);

private:
    std::future<std::string> Send(const std::string& operation, const nlohmann::json& arguments) const;
    Task<nlohmann::json> AnswerTo(std::future<std::string> request) const;
    Task<> SignIn(std::string operation, nlohmann::json credentials);
    Task<> RenewAccessToken();
    void TakeAccessToken(const nlohmann::json& grant);

    BackendLink _link;
    std::string _playerId;
    std::string _accessToken;
    std::string _sessionToken;
    double _accessTokenExpiry = 0;
};

}  // namespace lf
