/*
 * Spends the player's draws, one press at a time. NextPress reads the game state and names a kind
 * and a button; the routine's condition only asks whether there is such a press, and Summon asks
 * again before each tap, as a draw changes the answer. After a paid draw of ten, DrawMore may go
 * on with a larger one from the result popup. Nothing is remembered between visits: the choice
 * follows from drawing levels, goods at hand, locks and the main quest.
 */
#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "data/rules/lock_rules.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "foundation/to_text.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/routines/quests.h"
#include "ui/growth/drawing/draw_offer.h"

namespace lf::playtest {
namespace {

using enum EDrawingCountType;

// Bounds one visit, so that a full purse cannot hold the bot here; the rest waits for the next
// visit.
constexpr int MostDrawsPerVisit = 8;
constexpr double LongestAdSeconds = 40;

struct Kind {
    EDrawingItemTypes Type;
    int ContentLock;
    // Its share of all items drawn.
    double Weight;
    ECompletionType Goal = ECompletionType::None;
};

// The order counts for rewards, free draws and ads, where the first kind that has one is taken;
// the weights count only for paid draws. They need not sum to 1: here they add up to 9.4, so
// weapons get 4 / 9.4, about 43% of the items.
constexpr Kind Kinds[]{
    {EDrawingItemTypes::Weapon, 1, 4, ECompletionType::SummonWeapon},
    {EDrawingItemTypes::Equipment, 1, 3, ECompletionType::SummonArmor},
    {EDrawingItemTypes::Accessorie, 11, 1, ECompletionType::SummonAccessory},
    {EDrawingItemTypes::Artifact, 10, 0.6},
    {EDrawingItemTypes::Pet, 22, 0.8},
};

bool IsOpen(const Kind& kind) {
    const auto& lock = Row<ContentLockDataTable>(kind.ContentLock);
    return !ShouldLock(lock.LockType, lock.LockValue);
}

// The property holds only the experience within the current level, so the amounts of the levels
// already passed are added. At level 3 with 20 points, that is the Exp of rows 1 and 2 plus 20.
int DrawnSoFar(EDrawingItemTypes type) {
    const auto& drawing = DrawingSystem::Instance();
    int drawn = drawing.GetDrawingExpReactiveProperty(type)->Value();
    for (int level = 1; level < drawing.GetDrawingLevelReactiveProperty(type)->Value(); ++level) {
        drawn += Row<DrawingLevelDataTable>(level).Exp;
    }
    return drawn;
}

// Spends nothing. With `times` above 1 it asks for a purse of several such draws, which is how
// DrawMore keeps a reserve.
bool CanPay(EDrawingItemTypes type, EDrawingCountType countType, int times = 1) {
    const DrawOffer offer{type};
    return InventorySystem::Instance().ContainsItem(offer.Data().UseGoods, offer.PriceOf(countType) * times);
}

// What costs nothing comes first; diamonds are saved up for the kind that the main quest asks for, or else for the one
// that is furthest behind its share.
std::optional<std::pair<EDrawingItemTypes, std::string_view>> NextPress() {
    if (!StartupState::IsLoadCompleted()) return {};  // A dungeon has ended meanwhile.
    const auto& drawing = DrawingSystem::Instance();
    const auto progress = [](const Kind& kind) {
        // Drawn amounts are not negative, so -1 puts the kind that the quest asks for ahead of the
        // rest. Otherwise 400 weapons give 400 / 4 = 100 and 240 pieces of equipment give 240 / 3
        // = 80, so equipment is next.
        return IsQuestAsking(kind.Goal) ? -1 : DrawnSoFar(kind.Type) / kind.Weight;
    };
    const Kind* behind = nullptr;
    for (const Kind& kind : Kinds) {
        if (!IsOpen(kind)) continue;
        // Returning from inside the loop lets a reward or free draw of a later kind win over
        // paying for an earlier one, since payment is decided only after the loop.
        if (drawing.IsDrawingLevelReward(kind.Type)) return {{kind.Type, "Button_Active"}};
        if (drawing.IsFreeDrawing(kind.Type)) return {{kind.Type, "Button_Drawing01_Free"}};
        if (!behind || progress(kind) < progress(*behind)) behind = &kind;
    }
    // Only the kind that is furthest behind is considered. If it is too dear, no other kind is
    // bought in its place, and the goods add up for it.
    if (behind && CanPay(behind->Type, Gacha_10)) return {{behind->Type, "Button_Drawing10"}};
    for (const Kind& kind : Kinds) {
        if (IsOpen(kind) && drawing.IsAdsDrawing(kind.Type)) return {{kind.Type, "Button_Drawing01_Ads"}};
    }
    return {};
}

// A rich player goes on with the largest draw that takes no more than a third of the purse.
void DrawMore(Bot& bot, EDrawingItemTypes type) {
    // Largest first, and one draw at most. If a draw of 100 costs 1000, it needs 3000 in hand;
    // with less, the draw of 30 is tried.
    for (const EDrawingCountType size : {Gacha_300, Gacha_100, Gacha_30}) {
        if (!DrawingSystem::Instance().CanUnLockDrawingButton(type, size) || !CanPay(type, size, 3)) continue;
        bot.TryWaitUntil([&] { return bot.TryTap("DrawingResultPopupView/Button_" + ToText(size)); }, 8);
        return;
    }
}

void Summon(Bot& bot) {
    // The condition and the line below both call NextPress; no tap lies between them, so the
    // second call finds a press as well.
    for (int i = 0; i < MostDrawsPerVisit && NextPress(); ++i) {
        const auto [type, button] = *NextPress();
        if (!bot.IsVisible("DrawingTabView")) bot.Tap("Toggle_Summon");
        bot.Tap(fmt::format("DrawingTabView/Card_{}/{}", ToText(type), button));
        // The level reward is the one press after which no result popup is awaited. The limit is
        // that of an ad, the slowest of the others.
        if (button != "Button_Active") bot.WaitFor("DrawingResultPopupView", LongestAdSeconds);
        if (button == "Button_Drawing10") DrawMore(bot, type);
        bot.Wait(1);
        bot.ReturnToField();
    }
}

}  // namespace

void AddDrawingRoutines(std::vector<Routine>& routines) {
    using enum ECompletionType;
    routines.push_back({"summon",
                        60,
                        [](Bot&) { return NextPress().has_value(); },
                        Summon,
                        {SummonWeapon, SummonArmor, SummonAccessory}});
}

}  // namespace lf::playtest
