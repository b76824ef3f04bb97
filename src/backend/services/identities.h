#pragma once

#include "backend/api/call.h"

// The account provider behind the sign-in sheet. It vouches for a name with a short-lived ID token, which the player
// accounts accept in place of a password. The first sign-in under a name claims that name.
namespace lf::backend::identities {

// {name, passphrase} -> {userID, name, idToken}
nlohmann::json SignIn(Call& call);

// The account that the call's "idToken" vouches for.
std::string Verify(Call& call);

// Names are the same whatever the case of their ASCII letters.
std::string Normalize(std::string name);

}  // namespace lf::backend::identities
