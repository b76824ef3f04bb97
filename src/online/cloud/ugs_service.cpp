// UgsService: start-up, the sign-ins, the session guard and the account.
#include "online/cloud/ugs_service.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "online/cloud/cloud_items.h"
#include "online/cloud/plain_text.h"
#include "online/library/backend_client.h"
#include "online/library/cached_session.h"
#include "online/library/secure_random.h"
#include "online/player_name.h"

namespace lf {
namespace {

constexpr char EnvironmentAsset[] = "online/ugs-environment.txt";
// Keeps each id far from the -1 that _sessionID starts with, so a client that hasn't signed in
// can't match a stored id.
constexpr int LeastSessionId = 1'000'000'000;

BackendClient& Backend() { return BackendClient::Get(); }

using nlohmann::json;

// A missing text, an empty one and one of blanks alone count the same.
bool IsBlank(const std::optional<std::string>& text) { return !text || plain_text::Trim(*text).empty(); }

// Kept beside the session, for a new database of the built-in backend to seat this player again.
void RememberPlayer(const json& info) {
    // Entries are filed under the server's address, which keeps players of different servers
    // apart.
    const std::string& server = Backend().Link().ServerUrl;
    // A name with a "#" is the one made up for a player who has chosen none.
    if (const std::string name = info.at("name"); !name.contains('#')) CachedSession::Remember(server, "Name", name);
    CachedSession::Remember(server, "Account", info.at("account").get<std::string>());
}

}  // namespace

UgsService::UgsService() {
    // The keys are exact types: an exception derived from one of these does not equal its base's
    // key and needs an entry of its own.
    ExceptionToNetError.insert({
        {typeid(AuthenticationException), NetError::Ugs::AuthenticationFailed()},
        {typeid(RequestFailedException), NetError::Ugs::RequestFailed()},
        {typeid(LeaderboardsException), NetError::Ugs::LeaderboardFailed()},
        {typeid(LeaderboardsValidationException), NetError::Ugs::LeaderboardsValidation()},
        {typeid(CloudSaveException), NetError::Ugs::CloudSaveFailed()},
        {typeid(CloudSaveValidationException), NetError::Ugs::CloudSaveValidation()},
        {typeid(CloudSaveRateLimitedException), NetError::Ugs::CloudSaveRateLimited()},
        {typeid(CloudCodeException), NetError::Ugs::CloudCodeException()},
        {typeid(CloudCodeRateLimitedException), NetError::Ugs::CloudCodeRateLimitedException()},
    });
}

NetTask<> UgsService::Initialize() {
    return Communicate<Unit>([this]() -> NetTask<> {
        // Trimmed because a line break at the end of the asset would otherwise become part of the
        // environment's name.
        const std::string environment(plain_text::Trim(Assets::Read(EnvironmentAsset)));
        Log::Info("ugs environment: " + environment);
        co_await WithCancellation(Backend().Initialize(environment), CurrentTimeoutToken());
        // Reached only when the backend has started; a failure or timeout above leaves the flag as
        // it was.
        _isInitialized = true;
        co_return Ok{};
    });
}

bool UgsService::IsSignedIn() const { return Backend().IsSignedIn(); }

std::string UgsService::PlayerId() const { return Backend().PlayerId(); }

NetTask<> UgsService::SignInWithAuto() {
    return Communicate<Unit>([this]() -> NetTask<> {
        // The backend library's own answer ends this one, however long it takes.
        co_await Backend().SignInWithCachedSession();
        // Has to follow the sign-in, as the id goes into the signed-in player's own save. Without
        // it, Guarded requests would compare the stored id with an outdated one and fail.
        co_await SaveSession();
        co_return Ok{};
    });
}

NetTask<AuthSave> UgsService::SignInWithGoogle(GoogleUserInfo info) {
    LoginType = ELoginType::Google;
    return Communicate<AuthSave>([this, info = std::move(info)]() -> NetTask<AuthSave> {
        co_await WithCancellation(Backend().SignInWithIdToken(info.Token), CurrentTimeoutToken());
        co_await SaveSession();
        // Carries the login type alone; the token is not handed back for storing.
        co_return Ok{AuthSave{ELoginType::Google}};
    });
}

NetTask<AuthSave> UgsService::SignInWithGuest(AuthSave authSave) {
    LoginType = ELoginType::Guest;
    return Communicate<AuthSave>([this, stored = std::move(authSave)]() -> NetTask<AuthSave> {
        // The username alone decides between signing up and signing in.
        const bool isNew = IsBlank(stored.Username);
        // "g_" and 18 letters or digits make 20 characters; the generated password below has 1 +
        // 27 + 2 = 30.
        const std::string username = isNew ? "g_" + CreateRandom(18, false) : *stored.Username;
        // The fixed pieces make sure of a capital, a small letter and a special character.
        const std::string password = IsBlank(stored.Password) ? "L" + CreateRandom(27, true) + "f!" : *stored.Password;
        if (isNew) {
            co_await WithCancellation(Backend().SignUp(username, password), CurrentTimeoutToken());
        } else {
            co_await WithCancellation(Backend().SignInWithPassword(username, password), CurrentTimeoutToken());
        }
        co_await SaveSession();
        // Fresh credentials reach the caller only through this result, so it must keep them for
        // the guest to sign in again.
        co_return Ok{AuthSave{ELoginType::Guest, username, password}};
    });
}

void UgsService::SignOut() {
    if (!IsSignedIn()) return;
    // Flushed first, while the player to whom the queued reports belong is still signed in.
    ReportQueue::Get().Flush();
    Backend().SignOut();
}

std::string UgsService::CreateRandom(int length, bool canSpecialChar) {
    constexpr std::string_view Alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!@#$%^&*()_+-=[]{};':,.<>?";
    // The special characters must stay together at the end of Alphabet, beginning with '!'. That
    // character's index, 62, is also the number of letters and digits before it, so without
    // specials the draw covers indices 0 to 61.
    const auto choices = static_cast<int>(canSpecialChar ? Alphabet.size() : Alphabet.find('!'));
    std::string text;
    while (std::ssize(text) < length) text += Alphabet[SecureRandom(0, choices - 1)];
    return text;
}

// Call it only inside a running request, whose token it takes. The new id is in _sessionID at
// once, while the cloud holds the former one until the save is done.
Task<> UgsService::SaveSession() {
    _sessionID = SecureRandom(LeastSessionId, std::numeric_limits<int>::max() - 1);
    return cloud_items::Save(cloud_items::SessionId, _sessionID, CurrentTimeoutToken());
}

Task<bool> UgsService::IsValidSession(CancellationToken token) const {
    const auto stored = co_await cloud_items::Load(cloud_items::SessionId, std::move(token));
    // If this device stored 1200000000 and another then signed in with 1900000000, the comparison
    // fails here and succeeds there. A missing item also counts as a lost session.
    co_return stored && stored->Value.get<int>() == _sessionID;
}

// An absent flag means no name was set. SetValues awaits this step directly, because
// WasSetPlayerName would start a second request inside the running one.
Task<bool> UgsService::WasSetPlayerNameImpl(CancellationToken token) {
    const auto flag = co_await cloud_items::Load(cloud_items::WasSetPlayerName, std::move(token));
    co_return flag && flag->Value.get<bool>();
}

NetTask<bool> UgsService::WasSetPlayerName() {
    return Guarded<bool>(
        [this]() -> NetTask<bool> { co_return Ok{co_await WasSetPlayerNameImpl(CurrentTimeoutToken())}; });
}

NetTask<> UgsService::SetPlayerName(std::string name) {
    return Guarded<Unit>([this, name = std::move(name)]() -> NetTask<> {
        // The name goes first and the flag last: SetValues takes the flag as leave to write, so it
        // must not be set for a name that the backend refused.
        co_await WithCancellation(Backend().Call("auth.setName", {{"name", name}}), CurrentTimeoutToken());
        CachedSession::Remember(Backend().Link().ServerUrl, "Name", name);
        co_await cloud_items::Save(cloud_items::WasSetPlayerName, true, CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<std::string> UgsService::GetPlayerName() {
    return Guarded<std::string>([this]() -> NetTask<std::string> {
        const json info = co_await WithCancellation(Backend().Call("auth.info"), CurrentTimeoutToken());
        // Reading the name also refreshes the copy kept on the device, as IsGoogleLinked does with
        // the same answer.
        RememberPlayer(info);
        co_return Ok{info.at("name").get<std::string>()};
    });
}

NetTask<bool> UgsService::IsGoogleLinked() {
    return Guarded<bool>([this]() -> NetTask<bool> {
        const json info = co_await WithCancellation(Backend().Call("auth.info"), CurrentTimeoutToken());
        RememberPlayer(info);
        // An account text that is empty or blank means that nothing is linked.
        co_return Ok{!IsBlank(info.at("account").get<std::string>())};
    });
}

NetTask<> UgsService::LinkToGoogle(GoogleUserInfo info) {
    return Guarded<Unit>([this, info = std::move(info)]() -> NetTask<> {
        co_await WithCancellation(Backend().Call("auth.link", {{"idToken", info.Token}}), CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> UgsService::DeleteAccountUgs() {
    return Communicate<Unit>([this]() -> NetTask<> {
        co_await WithCancellation(Backend().DeleteAccount(), CurrentTimeoutToken());
        co_return Ok{};
    });
}

void UgsService::SendEvent(Report event) const {
    // Only Guest is held back; with LoginType still None the event is queued too.
    if (LoginType != ELoginType::Guest) ReportQueue::Get().Add(EReportKind::Analytics, std::move(event));
}

}  // namespace lf
