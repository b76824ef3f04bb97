/*
 * Builds the bot's routines for free shop products, the bingo and roulette events, event missions
 * and the hot time buff. A routine pairs a check that reads the game's systems with an action that
 * taps through the screens. The product, play and hot time actions ask the systems again instead
 * of carrying over what their check found, so they act on the state of the moment. Routines that
 * start from the side buttons get a further condition through FromSideButton before they are
 * added.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/events/bingo_event_system.h"
#include "content/events/roulette_system.h"
#include "content/missions/mission_system.h"
#include "content/shop/shop_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "growth/buffs/buff_system.h"
#include "growth/inventory/inventory_system.h"
#include "playtest/bot/bot.h"

namespace lf::playtest {
namespace {

constexpr char Rewards[] = "UniversalRewardResultTabView";
// The upper limit for whatever runs between a tap and its result, for reward views and the hot
// time buff alike.
constexpr double LongestPlaySeconds = 40;
constexpr int HotTimeBuff = 11;

// Back is sent only once the reward view shows. Sent earlier, it would reach whatever screen was
// still up.
void TapForRewards(Bot& bot, const std::string& button) {
    bot.Tap(button);
    bot.WaitFor(Rewards, LongestPlaySeconds);
    bot.Back();
}

// The products of a page that can be had now for nothing, for an advertisement, or for the coins that those give.
std::vector<int> FreeProducts(EShopItemType page) {
    std::vector<int> keys;
    for (const auto& [key, row] : Table<ShopDataTable>().Fields) {
        const ShopProduct& product = ShopSystem::Instance().GetShopProduct(key);
        // A coin price counts only while the inventory holds that many coins: a product at 3 coins
        // drops out with 2 in hand.
        const bool isFree = row.Price_Goods01 == EShopGoodsType::None || row.Price_Goods01 == EShopGoodsType::Ads ||
                            (row.Price_Goods01 == EShopGoodsType::FreeCoin &&
                             InventorySystem::Instance().ContainsItem(item_keys::FreeCoin, row.Price_Cash01));
        // The price alone is not enough. A product that is sold out or locked would keep the
        // routine worthwhile without ever being obtainable.
        if (row.TabID == page && isFree && product.CanPurchase().Value() && !product.LockChecker().IsLocked().Value()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// One product a turn, so that the hero's growth is not left waiting for a string of advertisements.
Routine TakeFreeProduct(EShopItemType page, std::string opener, std::string pageButton, std::string view) {
    // Both lambdas outlive this call, so they capture by value.
    return {"shop", 60, [page](Bot&) { return !FreeProducts(page).empty(); },
            [=](Bot& bot) {
                // front() needs a list that is not empty, so this action must run only while the
                // check above holds.
                const int key = FreeProducts(page).front();
                bot.Tap(opener);
                bot.Tap(pageButton);
                TapForRewards(bot, fmt::format("{}/Product_{}/Button_Buy", view, key));
            }};
}

// Null when no play is left.
const char* PlayButton(const Reactive<int>& freeLeft, const Reactive<int>& adsLeft, int coinKey) {
    // Plays that cost nothing go first, then coins, then advertisements. With no free play, 2
    // coins and 3 advertisements left, the answer is Button_Coin.
    if (freeLeft.Value() > 0) return "Button_Free";
    if (InventorySystem::Instance().ContainsItem(coinKey, 1)) return "Button_Coin";
    return adsLeft.Value() > 0 ? "Button_Ads" : nullptr;
}

// The game's name also builds the paths: "Bingo" gives BingoPopupView and
// EventPopupView/Toggle_Bingo. The button is a function and not a fixed name, because the right
// one changes as plays are used up.
Routine PlayEvent(std::string game, const char* (*button)()) {
    return {game, 60, [button](Bot&) { return button() != nullptr; },
            [=](Bot& bot) {
                // button() must not be null here, which rests on the check having just passed.
                const std::string path = fmt::format("{}PopupView/{}", game, button());
                bot.Tap("Button_Events");
                bot.Tap("EventPopupView/Toggle_" + game);
                TapForRewards(bot, path);
            }};
}

// One mission that can be received is enough, and its key need not be passed on, because the claim
// uses a single button for all of them.
bool HasEventMissionReward(Bot&) {
    const auto& missions = Table<MissionDataTable>().Fields;
    return std::any_of(missions.begin(), missions.end(), [](const auto& entry) {
        return entry.second.MissionType == EMissionClassification::Event &&
               MissionSystem::Instance().CanReceive(entry.first);
    });
}

void ClaimEventMissions(Bot& bot) {
    bot.Tap("Button_Events");
    bot.Tap("EventPopupView/Toggle_Missions");
    bot.Tap("EventMissionPopupView/ButtonReceiveAll");
}

bool CanStartHotTime(Bot&) {
    const BuffSystem& buffs = BuffSystem::Instance();
    // A running buff rules out a new start, so no free or advertised start is used while it lasts.
    return !buffs.IsActiveBuff(HotTimeBuff) &&
           (buffs.GetRemainFreeCount(HotTimeBuff) > 0 || buffs.GetRemainAdCount(HotTimeBuff) > 0);
}

void StartHotTime(Bot& bot) {
    // The free start is preferred. When none is left, CanStartHotTime has made sure that an
    // advertised one is.
    const bool isFree = BuffSystem::Instance().GetRemainFreeCount(HotTimeBuff) > 0;
    bot.Tap("Button_HotTime");
    bot.Tap(isFree ? "HotTimePopupView/Button_Free" : "HotTimePopupView/Button_Ads");
    // Waits for the buff itself and not for a view, so the routine ends only when the start has
    // taken effect.
    bot.WaitUntil([] { return BuffSystem::Instance().IsActiveBuff(HotTimeBuff); }, "hot time", LongestPlaySeconds);
}

// The side buttons are not there in a dungeon.
Routine FromSideButton(Routine routine) {
    // The old check is copied into the lambda before the assignment replaces it. The lambda cannot
    // go through routine, which is gone once this function returns.
    routine.IsWorthwhile = [isWorthwhile = routine.IsWorthwhile](Bot& bot) {
        return isWorthwhile(bot) && bot.IsVisible("SideButtons");
    };
    return routine;
}

}  // namespace

void AddShopRoutines(std::vector<Routine>& routines) {
    using enum EShopItemType;
    // Only the first entry spells out std::pair. The list's type is deduced from it, and the bare
    // braces convert to that type.
    for (const auto& [page, toggle] : {std::pair{Package, "Packages"}, {Ads, "Ads"}, {Normal, "Goods"}}) {
        routines.push_back(
            TakeFreeProduct(page, "Toggle_Shop", fmt::format("ShopTapView/Toggle_{}", toggle), "ShopTapView"));
    }
    // This lambda captures nothing, so it converts to the plain function pointer that PlayEvent
    // takes. The event system is looked up at each call, not when the routines are built.
    const auto bingoButton = [] {
        const auto& bingo = BingoEventSystem::Instance();
        return PlayButton(bingo.LeftFreeBingoCount(), bingo.LeftAdBingoCount(), item_keys::BingoCoin);
    };
    const auto rouletteButton = [] {
        const auto& roulette = RouletteSystem::Instance();
        return PlayButton(roulette.LeftFreeSpinCount(), roulette.LeftAdSpinCount(), item_keys::RouletteCoin);
    };
    // Taken by value, since the elements of a braced list are const and could not be moved from.
    for (Routine routine : {TakeFreeProduct(Event, "Button_Events", "Button_EventShop", "ShopEventPopupView"),
                            PlayEvent("Bingo", bingoButton), PlayEvent("Roulette", rouletteButton),
                            Routine{"event missions", 300, HasEventMissionReward, ClaimEventMissions},
                            Routine{"hot time", 60, CanStartHotTime, StartHotTime}}) {
        routines.push_back(FromSideButton(std::move(routine)));
    }
}

}  // namespace lf::playtest
