#pragma once

#include <string>

#include "playtest/driver.h"

// The way through the title scene, by the taps that a player would make.
namespace lf::playtest {

// Whether a gameplay scene has started and the loading screen is gone.
bool IsPlaying();

// From the title's sign-in button through the sheet. Without an account name it keeps the one that the sheet offers.
void SignIn(Driver& driver, const std::string& account = {});

// From the title's guest button through its question, also in the builds that hide the button.
void SignInAsGuest(Driver& driver);

// From wherever the title is until it has asked for the stage scene, as a new or a returning player: what EnterGame
// does before the load.
void LeaveTitle(Driver& driver, const std::string& account = {});

// From wherever the title is until the stage scene is playing, as a new or a returning player. A new one agrees to
// everything and is called like the account, or "Wick". A dialog on the way is an error.
void EnterGame(Driver& driver, const std::string& account = {});

// The same, and on to the bare field: attendance books that have opened by themselves are put away unclaimed.
void StartGame(Driver& driver, const std::string& account = {});

}  // namespace lf::playtest
