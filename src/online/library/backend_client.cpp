/*
 * Turns each backend operation into one JSON text sent over the link, and the answer into its
 * "result" or a typed exception. Operations for the signed-in player go through Call, which renews
 * a refused access token and repeats the request once; sign-in and start-up go through
 * CallSignedOut, which sends once. SignIn fills the player id, access token and session token and
 * SignOut clears them; a non-empty player id is what counts as signed in.
 */
#include "online/library/backend_client.h"

#include "engine/core/waits.h"
#include "online/library/cached_session.h"

namespace lf {
namespace {

using nlohmann::json;

// An answer without "error" gives an empty kind, so a success is not taken for a refused token.
std::string RefusalKind(const json& answer) {
    const auto error = answer.find("error");
    return error == answer.end() ? "" : error->value("kind", "");
}

bool IsTokenRefused(const json& answer) { return RefusalKind(answer) == "Unauthenticated"; }

// The order of the tests decides the type: a full device and a ban are known by their message
// before the operation's prefix counts, so a banned player gets RequestFailedException even from a
// "cloud." operation. The kind "Conflict" gives CloudSaveConflictException under "cloud.", but
// plain CloudCodeException under "script.".
[[noreturn]] void ThrowRefusal(std::string_view operation, const std::string& kind, const std::string& message,
                               bool isBuiltIn) {
    // Only the built-in backend keeps its database on this device; a server's full disk is the server's fault.
    if (isBuiltIn && message == backend_messages::StorageFull) throw StorageFullException(message);
    const bool isInvalid = kind == "Invalid" || kind == "TooLarge";
    const bool isRateLimited = kind == "RateLimited";
    if (message == backend_messages::Banned) throw RequestFailedException(message);
    if (operation.starts_with("service.")) throw ServicesInitializationException(message);
    if (operation.starts_with("auth.") || operation.starts_with("identity.")) {
        // Neither kind says anything about the credentials, so it must not look like a failed
        // authentication.
        if (kind == "Unavailable" || isRateLimited) throw RequestFailedException(message);
        throw AuthenticationException(message);
    }
    if (operation.starts_with("cloud.")) {
        if (isInvalid) throw CloudSaveValidationException(message);
        if (isRateLimited) throw CloudSaveRateLimitedException(message);
        if (kind == "Conflict") throw CloudSaveConflictException(message);
        throw CloudSaveException(message);
    }
    if (operation.starts_with("leaderboard.")) {
        if (isInvalid) throw LeaderboardsValidationException(message);
        throw LeaderboardsException(message);
    }
    if (operation.starts_with("script.")) {
        if (isRateLimited) throw CloudCodeRateLimitedException(message);
        throw CloudCodeException(message);
    }
    throw RequestFailedException(message);
}

// A "result" of null still counts as success, since only the key is looked for. With neither a
// result nor a message, the exception carries "Unreadable answer".
json ResultOf(std::string_view operation, json answer, bool isBuiltIn) {
    if (const auto result = answer.find("result"); result != answer.end()) return std::move(*result);
    ThrowRefusal(operation, RefusalKind(answer), answer.value("/error/message"_json_pointer, "Unreadable answer"),
                 isBuiltIn);
}

}  // namespace

Task<> BackendClient::Initialize(std::string environment) {
    co_await CallSignedOut("service.initialize", {{"environment", environment}});
}

Task<> BackendClient::SignUp(std::string username, std::string password) {
    return SignIn("auth.signUp", {{"username", username}, {"password", password}});
}

Task<> BackendClient::SignInWithPassword(std::string username, std::string password) {
    return SignIn("auth.signInWithPassword", {{"username", username}, {"password", password}});
}

Task<> BackendClient::SignInWithIdToken(std::string idToken) {
    return SignIn("auth.signInWithIdToken", {{"idToken", idToken}});
}

Task<> BackendClient::SignInWithCachedSession() {
    const auto token = CachedSession::Load(_link.ServerUrl);
    if (!token) throw AuthenticationException("No session is cached on this device");
    co_await SignIn("auth.resume", {{"sessionToken", *token}});
}

Task<> BackendClient::SignIn(std::string operation, json credentials) {
    const json grant = co_await CallSignedOut(std::move(operation), std::move(credentials));
    const std::string sessionToken = grant.at("sessionToken");
    // Resuming with an unchanged token writes nothing. Saving comes before the fields are touched,
    // so a Save that throws leaves the previous sign-in state as it was.
    if (CachedSession::Load(_link.ServerUrl) != sessionToken) CachedSession::Save(_link.ServerUrl, sessionToken);
    TakeAccessToken(grant);
    _sessionToken = sessionToken;
    _playerId = grant.at("playerId");
}

// Without clearCachedSession the token stays on the device, and SignInWithCachedSession can bring
// the same player back.
void BackendClient::SignOut(bool clearCachedSession) {
    _playerId.clear();
    _accessToken.clear();
    _sessionToken.clear();
    if (clearCachedSession) CachedSession::Delete(_link.ServerUrl);
}

Task<> BackendClient::DeleteAccount() {
    // A refusal throws here, so the local session is dropped only once the backend has deleted the
    // account.
    co_await Call("auth.delete");
    SignOut(true);
}

bool BackendClient::IsExpired() const { return IsSignedIn() && Time::Now(EClock::Real) >= _accessTokenExpiry; }

bool BackendClient::SessionTokenExists() const { return CachedSession::Load(_link.ServerUrl).has_value(); }

Task<json> BackendClient::Call(std::string operation, json arguments) {
    if (!IsSignedIn()) throw RequestFailedException("Nobody is signed in");
    json answer = co_await AnswerTo(Send(operation, arguments));
    // The player may have signed out while the answer was on its way, hence the second test. The
    // repeated Send reads the renewed token from the field; if that is refused too, ResultOf
    // throws.
    if (IsTokenRefused(answer) && IsSignedIn()) {
        co_await RenewAccessToken();
        answer = co_await AnswerTo(Send(operation, arguments));
    }
    co_return ResultOf(operation, std::move(answer), !IsRemote());
}

Task<json> BackendClient::CallSignedOut(std::string operation, json arguments) {
    co_return ResultOf(operation, co_await AnswerTo(Send(operation, arguments)), !IsRemote());
}

Task<std::string> BackendClient::CallEndpoint(std::string module, std::string endpoint, json arguments) {
    json call{{"module", module}, {"endpoint", endpoint}};
    call["arguments"] = arguments.is_null() ? json::object() : std::move(arguments);
    co_return (co_await Call("script.call", std::move(call))).get<std::string>();
}

// The future is dropped, so neither the answer nor a refusal is seen.
void BackendClient::Post(const std::string& operation, const json& arguments) {
    if (IsSignedIn()) Send(operation, arguments);
}

Task<> BackendClient::RenewAccessToken() {
    json answer = co_await AnswerTo(Send("auth.resume", {{"sessionToken", _sessionToken}}));
    if (IsTokenRefused(answer)) throw SessionEndedException("The session has ended");
    const json grant = ResultOf("auth.resume", std::move(answer), !IsRemote());
    // A sign-out or a change of player during the await leaves another _playerId, and the late
    // token is then discarded.
    if (grant.at("playerId") == _playerId) TakeAccessToken(grant);
}

void BackendClient::TakeAccessToken(const json& grant) {
    _accessToken = grant.at("accessToken");
    // The backend gives a span, counted from the arrival of the answer: 3600 received at 100 on
    // the real clock expires at 3700.
    _accessTokenExpiry = Time::Now(EClock::Real) + grant.at("expiresIn").get<double>();
}

// The name and the token are dumped as JSON strings so that quotes in them are escaped, giving for
// example {"op":"auth.delete","token":"abc","args":{}}. Invalid UTF-8 in the arguments is
// replaced, where the default handler would throw.
std::future<std::string> BackendClient::Send(const std::string& operation, const json& arguments) const {
    if (!_link.Send) throw RequestFailedException("No backend is connected");
    return _link.Send(fmt::format(R"({{"op":{},"token":{},"args":{}}})", json(operation).dump(),
                                  json(_accessToken).dump(),
                                  arguments.dump(-1, ' ', false, json::error_handler_t::replace)));
}

Task<json> BackendClient::AnswerTo(std::future<std::string> request) const {
    // At least one frame passes even when the answer is ready. With a Patience of 0 this only
    // polls. The link's future must become ready by itself: a deferred one would keep the loop
    // going for ever.
    do {
        co_await NextFrame();
    } while (request.wait_for(_link.Patience) != std::future_status::ready);

    json answer;
    try {
        // Parsing with exceptions off gives a discarded value for bad JSON, which fails the object
        // test below; the catch is for what the link stored in the future.
        answer = json::parse(request.get(), nullptr, false);
    } catch (const std::exception& failure) {
        throw RequestFailedException(failure.what());
    }
    if (!answer.is_object()) throw RequestFailedException("Unreadable answer");
    co_return answer;
}

}  // namespace lf
