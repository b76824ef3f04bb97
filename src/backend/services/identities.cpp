/*
 * Signs accounts in by name and issues ID tokens. SignIn normalizes the name, claims it or checks
 * its passphrase, and then stores the digest of a fresh token; Verify digests the token it is
 * given and looks for that row. The plain token exists only in the answer to the client.
 */
#include "backend/services/identities.h"

#include "backend/services/secrets.h"

namespace lf::backend::identities {
namespace {

constexpr std::chrono::minutes IdTokenLife{10};
constexpr std::size_t MaxNameBytes = 96;
constexpr std::size_t MinPassphraseBytes = 8;
constexpr std::size_t MaxPassphraseBytes = 256;

void ClaimOrProve(Call& call, const std::string& account, const std::string& passphrase) {
    if (const auto known = call.Db.First("SELECT passphrase_hash FROM identities WHERE name = ?", {account})) {
        const std::string hash = known->Text(0);
        // An account claimed without a passphrase has an empty hash and opens only to an empty
        // passphrase. An account with a hash refuses an empty one before any hashing is done.
        if (passphrase.empty() ? hash.empty() : secrets::MatchesPassword(passphrase, hash)) return;
    } else {
        const std::string hash = passphrase.empty() ? "" : secrets::HashPassword(passphrase, call.Config.HashCost);
        // If two requests claim a free name at once, the insert of the second changes no row and
        // it falls through to the refusal, even with the same passphrase.
        if (call.Db.Execute("INSERT INTO identities VALUES (?, ?) ON CONFLICT DO NOTHING", {account, hash})) return;
    }
    throw Refusal(RefusalKind::Unauthenticated, "The name is taken and the passphrase does not match");
}

}  // namespace

std::string Normalize(std::string name) {
    for (char& c : name) {
        // Bytes outside A to Z stay as they are, so UTF-8 sequences remain intact: "ADA" becomes
        // "ada", but "É" is unchanged.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name;
}

nlohmann::json SignIn(Call& call) {
    const std::string name = call.Args.Text("name", 1, MaxNameBytes);
    const std::string account = Normalize(name);
    const std::size_t shortest = call.Config.RequirePassphrase ? MinPassphraseBytes : 0;
    ClaimOrProve(call, account, call.Args.Text("passphrase", shortest, MaxPassphraseBytes));

    const std::string token = secrets::NewToken();
    // Sweeping here keeps the table from filling with dead tokens. The comparison complements the
    // one in Verify: a token is already dead at the exact millisecond it expires.
    call.Db.Execute("DELETE FROM identity_tokens WHERE expires <= ?", {call.Now});
    call.Db.Execute("INSERT INTO identity_tokens VALUES (?, ?, ?)",
                    {secrets::Digest(token), account, call.After(IdTokenLife)});
    return {{"userID", account}, {"name", name}, {"idToken", token}};
}

std::string Verify(Call& call) {
    const auto found = call.Db.First("SELECT account FROM identity_tokens WHERE digest = ? AND expires > ?",
                                     {secrets::Digest(call.Args.Text("idToken", 1, 128)), call.Now});
    if (!found) throw Refusal(RefusalKind::Unauthenticated, "The ID token is not valid");
    return found->Text(0);
}

}  // namespace lf::backend::identities
