/*
 * Adds the commands for entering the game and for cutting the device's network. Without an
 * account, start passes an empty name on to StartGame.
 */
#include "engine/platform/device.h"
#include "playtest/script.h"
#include "playtest/title_steps.h"

namespace lf::playtest {
namespace {

void Start(Driver& driver, Words& words, std::ostream&) { StartGame(driver, words.IsEmpty() ? "" : words.Next()); }

void Offline(Driver&, Words& words, std::ostream&) {
    const std::string state = words.Next();
    // Any other word throws before the network state is touched.
    if (state != "on" && state != "off") throw std::runtime_error("say on or off");
    // The word is about being offline, so "on" makes the network unreachable.
    Device::Get().Reachability = state == "on" ? EReachability::NotReachable : EReachability::LocalNetwork;
}

}  // namespace

void AddOnlineCommands(CommandTable& table) {
    table["start"] = {"[ACCOUNT]", "goes through the title into the stage, as a new or a returning player", Start};
    table["offline"] = {"on|off", "takes the device's network away, or gives it back", Offline};
}

}  // namespace lf::playtest
