/*
 * Has the bot watch advertisements for buffs, as long as one is on offer. The routine is asked
 * every 120 game seconds and needs its button on the screen.
 */
#include <fmt/format.h>

#include "contracts/buff_types.h"
#include "growth/buffs/buff_system.h"
#include "playtest/bot/bot.h"

namespace lf::playtest {

namespace {

constexpr double LongestAdSeconds = 40;

// The key of a buff that is on offer, or 0.
int NextBuff() {
    using enum ERewardAdType;
    for (const ERewardAdType buff : {AttackSpeed, Gold, Exp, MoveSpeed}) {
        if (BuffSystem::Instance().CanWatchAd(std::to_underlying(buff))) return std::to_underlying(buff);
    }
    return 0;
}

void WatchAdvertisements(Bot& bot) {
    bot.Tap("Button_Buffs");
    // NextBuff is asked anew after each buff has become active, always in the same order. Its 0
    // ends the loop, so no buff may have the key 0.
    while (const int key = NextBuff()) {
        bot.Tap(fmt::format("BuffAdsPopupView/Card_{}/Button_Ads", key));
        bot.WaitUntil([key] { return BuffSystem::Instance().IsActiveBuff(key); }, "the buff", LongestAdSeconds);
    }
}

}  // namespace

void AddBuffRoutines(std::vector<Routine>& routines) {
    routines.push_back(
        {"buffs", 120, [](Bot& bot) { return bot.IsVisible("Button_Buffs") && NextBuff() != 0; }, WatchAdvertisements});
}

}  // namespace lf::playtest
