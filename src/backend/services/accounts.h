#pragma once

#include <map>

#include "backend/api/call.h"

// Players. Each sign-in answers {playerId, accessToken, expiresIn, sessionToken}: the first token authenticates
// requests for an hour, and the second stays on the device to fetch new ones.
namespace lf::backend::accounts {

nlohmann::json SignUp(Call& call);              // {username, password}
nlohmann::json SignInWithPassword(Call& call);  // {username, password}
nlohmann::json SignInWithIdToken(Call& call);   // {idToken}; creates the player at the first sign-in
nlohmann::json Resume(Call& call);              // {sessionToken}

nlohmann::json Info(Call& call);     // -> {name, account}
nlohmann::json Link(Call& call);     // {idToken}
nlohmann::json SetName(Call& call);  // {name}
nlohmann::json Delete(Call& call);

// A player whom this device knew, to be seated again on a new database of the built-in backend: the same id,
// credentials, name and session, so that the device signs in as before. Never reached by a request.
struct Seat {
    std::string PlayerId;  // A new one when empty.
    std::string Name;
    std::string Username;  // With the password, for a guest.
    std::string Password;
    std::string Account;  // For a player who signed in with an account.
    std::string SessionToken;
    // Cloud items to start with, such as the flag that the player has chosen a name.
    std::map<std::string, nlohmann::json> Items;
};
// Gives the player's id.
std::string TakeSeat(Call& call, const Seat& seat);

// The player that an access token belongs to.
std::string Authenticate(Call& call, const std::string& accessToken);
// Holds off the player's other writes, on any server, until the transaction ends. Gives the new revision.
std::int64_t LockPlayer(Call& call);
// The stored name, or one made from the id for a player who has not chosen one.
std::string DisplayName(const std::string& player, const std::string& storedName);

}  // namespace lf::backend::accounts
