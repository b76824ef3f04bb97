#pragma once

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

// The player that an access token belongs to.
std::string Authenticate(Call& call, const std::string& accessToken);
// Holds off the player's other writes, on any server, until the transaction ends. Gives the new revision.
std::int64_t LockPlayer(Call& call);
// The stored name, or one made from the id for a player who has not chosen one.
std::string DisplayName(const std::string& player, const std::string& storedName);

}  // namespace lf::backend::accounts
