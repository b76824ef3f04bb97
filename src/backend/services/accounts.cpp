/*
 * Keeps the players and the tokens that stand for them. Sign-up and both sign-ins end in
 * StartSession, which issues a long-lived session token and a short-lived access token; Resume
 * uses the first to get a new second, and Authenticate turns an access token back into its player.
 * The tokens table holds digests, so a token cannot be read back from it. Sign-ins and token
 * lookups pass through Admit, so a ban in the settings also stops tokens issued before it.
 */
#include "backend/services/accounts.h"

#include <QString>
#include <algorithm>

#include "backend/services/identities.h"
#include "backend/services/secrets.h"

namespace lf::backend::accounts {
namespace {

using nlohmann::json;

// The name is stored with each token and compared on lookup, so a session token is not accepted as
// an access token, nor the other way round.
struct TokenKind {
    const char* Name;
    std::chrono::hours Life;
};
constexpr TokenKind AccessToken{"access", std::chrono::hours(1)};
constexpr TokenKind SessionToken{"session", std::chrono::days(365)};

constexpr std::size_t PlayerIdBytes = 10;
// Counted in UTF-8 bytes: 50 ASCII letters fit, but only 16 characters of three bytes.
constexpr std::size_t MaxNameBytes = 50;

// Clients recognise these two refusals by their words.
constexpr char BannedMessage[] = "The user is not active";
constexpr char LinkedElsewhereMessage[] = "external ID already linked to another user";

// Takes a row that starts with the player's id and account.
std::string Admit(const Call& call, const Row& player) {
    if (call.Config.BannedPlayers.contains(player.Text(0)) || call.Config.BannedAccounts.contains(player.Text(1))) {
        throw Refusal(RefusalKind::Forbidden, BannedMessage);
    }
    return player.Text(0);
}

std::string Issue(Call& call, const std::string& player, const TokenKind& kind) {
    std::string token = secrets::NewToken();
    // No columns are named, so the values have to follow the table's order: digest, kind, player,
    // expiry.
    call.Db.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                    {secrets::Digest(token), kind.Name, player, call.After(kind.Life)});
    return token;
}

// A token ends at the very millisecond of its expiry. An access token issued at 1000 expires at
// 3601000: it still works at 3600999 and is refused at 3601000.
std::string HolderOf(Call& call, const std::string& token, const TokenKind& kind) {
    const auto holder = call.Db.First(
        "SELECT id, account FROM tokens JOIN players ON id = player WHERE digest = ? AND kind = ? AND expires > ?",
        {secrets::Digest(token), kind.Name, call.Now});
    if (!holder) throw Refusal(RefusalKind::Unauthenticated, "The token is unknown or has expired");
    return Admit(call, *holder);
}

json Grant(Call& call, const std::string& player, const std::string& sessionToken) {
    // Sessions start and resume through here, so a player's expired tokens of both kinds are
    // cleared then. The test is the exact opposite of the one in HolderOf, so no token that still
    // works is deleted.
    call.Db.Execute("DELETE FROM tokens WHERE player = ? AND expires <= ?", {player, call.Now});
    return {{"playerId", player},
            {"accessToken", Issue(call, player, AccessToken)},
            {"expiresIn", std::chrono::seconds(AccessToken.Life).count()},
            {"sessionToken", sessionToken}};
}

json StartSession(Call& call, const std::string& player) {
    return Grant(call, player, Issue(call, player, SessionToken));
}

std::string Username(const Call& call) { return call.Args.Text("username", 3, 20); }
std::string Password(const Call& call) { return call.Args.Text("password", 8, 64); }

}  // namespace

json SignUp(Call& call) {
    const std::string player = secrets::RandomHex(PlayerIdBytes);
    const std::string username = Username(call);
    // The insert is itself the test for a taken username: on a conflict it changes no row and the
    // count is 0. A separate query beforehand would let two sign-ups for one name both pass.
    if (!call.Db.Execute("INSERT INTO players (id, username, password_hash) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                         {player, username, secrets::HashPassword(Password(call), call.Config.HashCost)})) {
        throw Refusal(RefusalKind::Conflict, "The username is taken");
    }
    return StartSession(call, player);
}

json SignInWithPassword(Call& call) {
    const std::string password = Password(call);
    const auto player =
        call.Db.First("SELECT id, account, password_hash FROM players WHERE username = ?", {Username(call)});
    // An unknown username and a wrong password get the same words. The ban is looked at only
    // afterwards, so it is reported only to someone who knows the password.
    if (!player || !secrets::MatchesPassword(password, player->Text(2))) {
        throw Refusal(RefusalKind::Unauthenticated, "The username or the password is wrong");
    }
    return StartSession(call, Admit(call, *player));
}

json SignInWithIdToken(Call& call) {
    const std::string account = identities::Verify(call);
    // Adds a player for an account seen for the first time and does nothing for a known one, whose
    // new random id is dropped. The query below then finds a row either way, so value() has one to
    // give.
    call.Db.Execute("INSERT INTO players (id, account) VALUES (?, ?) ON CONFLICT DO NOTHING",
                    {secrets::RandomHex(PlayerIdBytes), account});
    const Row player = call.Db.First("SELECT id, account FROM players WHERE account = ?", {account}).value();
    return StartSession(call, Admit(call, player));
}

json Resume(Call& call) {
    const std::string token = call.Args.Text("sessionToken", 1, 128);
    const std::string player = HolderOf(call, token, SessionToken);
    // Each resume moves the expiry to 365 days from now and keeps the same token, so a session
    // runs out only after a year without one.
    call.Db.Execute("UPDATE tokens SET expires = ? WHERE digest = ?",
                    {call.After(SessionToken.Life), secrets::Digest(token)});
    return Grant(call, player, token);
}

json Info(Call& call) {
    const Row player = call.Db.First("SELECT name, account FROM players WHERE id = ?", {call.Player}).value();
    return {{"name", DisplayName(call.Player, player.Text(0))}, {"account", player.Text(1)}};
}

json Link(Call& call) {
    const std::string account = identities::Verify(call);
    if (const auto owner = call.Db.First("SELECT id FROM players WHERE account = ?", {account})) {
        // Linking the same account again succeeds without a change, so a client may repeat the
        // request.
        if (owner->Text(0) == call.Player) return nullptr;
        throw Refusal(RefusalKind::Conflict, LinkedElsewhereMessage);
    }
    // The NULL test keeps an existing link from being replaced: for a player with another account
    // no row changes, and the count of 0 becomes the refusal.
    if (!call.Db.Execute("UPDATE players SET account = ? WHERE id = ? AND account IS NULL", {account, call.Player})) {
        throw Refusal(RefusalKind::Conflict, "The player is already linked to another account");
    }
    return nullptr;
}

json SetName(Call& call) {
    const std::string name = call.Args.Text("name", 1, MaxNameBytes);
    // Other players' screens show the name, where markup, a line break or a change of direction would spoil them.
    if (!std::ranges::all_of(QString::fromStdString(name), [](QChar c) { return c.isLetterOrNumber(); })) {
        // The test looks at single UTF-16 units, so characters stored as surrogate pairs and
        // combining marks are refused along with spaces and punctuation.
        throw Refusal(RefusalKind::Invalid, "'name' must hold letters and digits only");
    }
    call.Db.Execute("UPDATE players SET name = ? WHERE id = ?", {name, call.Player});
    return nullptr;
}

json Delete(Call& call) {
    // The identity is found through the player's row, so it has to go first. For a player without
    // an account the subquery gives NULL, which equals nothing, and no identity is deleted.
    call.Db.Execute("DELETE FROM identities WHERE name = (SELECT account FROM players WHERE id = ?)", {call.Player});
    call.Db.Execute("DELETE FROM players WHERE id = ?", {call.Player});
    return nullptr;
}

std::string TakeSeat(Call& call, const Seat& seat) {
    const std::string player = seat.PlayerId.empty() ? secrets::RandomHex(PlayerIdBytes) : seat.PlayerId;
    // Empty fields are stored as NULL, not as empty texts. Link depends on that: its IS NULL test
    // would take an empty account for a linked one.
    const auto optional = [](const std::string& text) { return text.empty() ? SqlValue() : SqlValue(text); };
    call.Db.Execute("INSERT INTO players (id, name, username, password_hash, account) VALUES (?, ?, ?, ?, ?)",
                    {player, optional(seat.Name), optional(seat.Username),
                     seat.Password.empty() ? SqlValue() : secrets::HashPassword(seat.Password, call.Config.HashCost),
                     optional(seat.Account)});
    if (!seat.SessionToken.empty()) {
        // The seat brings its own session token, stored here by digest with a full life, so Resume
        // accepts it later.
        call.Db.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                        {secrets::Digest(seat.SessionToken), SessionToken.Name, player, call.After(SessionToken.Life)});
    }
    for (const auto& [name, value] : seat.Items) {
        call.Db.Execute("INSERT INTO cloud_items VALUES (?, ?, ?, 0)", {player, name, value.dump()});
    }
    return player;
}

std::string Authenticate(Call& call, const std::string& accessToken) {
    return HolderOf(call, accessToken, AccessToken);
}

// One statement both takes the player's row and numbers the write: a stored 7 becomes 8, and 8 is
// returned. If the operation is refused, the rollback takes the increase back too.
std::int64_t LockPlayer(Call& call) {
    const auto player =
        call.Db.First("UPDATE players SET revision = revision + 1 WHERE id = ? RETURNING revision", {call.Player});
    if (!player) throw Refusal(RefusalKind::Unauthenticated, "The player has been deleted");
    return player->Integer(0);
}

// The fallback uses the first four characters of the id, so two unnamed players can show the same
// name; it does not identify anyone.
std::string DisplayName(const std::string& player, const std::string& storedName) {
    return storedName.empty() ? "Wanderer#" + player.substr(0, 4) : storedName;
}

}  // namespace lf::backend::accounts
