/*
 * Works through the four pages of the sanctuary, with one routine for each entry of Pages. A page
 * supplies Next, which picks the key of an entry or 0 for nothing, and Work, which acts on that
 * key. NextOn puts the checks for a loaded scene and the content lock in front of Next; the
 * routine's condition and the loop in Visit both go through it. Because a dungeon can end between
 * two taps, game state is read afresh before each step and repeated taps check the scene again.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "data/rules/lock_rules.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/sanctuary/altar_system.h"
#include "growth/sanctuary/artifact_system.h"
#include "growth/sanctuary/essence_system.h"
#include "growth/sanctuary/slate_system.h"
#include "playtest/bot/bot.h"
#include "ui/growth/drawing/draw_offer.h"

namespace lf::playtest {

namespace {

constexpr double Period = 180;
constexpr int MostStepsPerVisit = 30;
constexpr int MostTapsInARow = 200;
// An essence of a lower grade is rolled again.
constexpr EGrade GradeWorthKeeping = EGrade::Hero;

// One page of the sanctuary, worked through step by step.
struct Page {
    const char* Name;
    const char* Toggle;
    int ContentLock;
    // The key of the entry to work on next, or 0.
    int (*Next)();
    // Gets a key that Next has just returned, so it may rely on there being work for it.
    void (*Work)(Bot&, int key);
};

// A dungeon may end, and its scene with it, between any two taps.
bool IsSceneReady() { return StartupState::IsLoadCompleted(); }

bool Has(int item, int count) { return InventorySystem::Instance().ContainsItem(item, count); }

void TapWhile(Bot& bot, const std::string& path, const std::function<bool()>& wanted, int most = MostTapsInARow) {
    // The first tap is made without asking, so callers come here only when it is already wanted.
    // It counts towards the limit: with `most` at 10, up to 9 more follow. The scene is checked
    // before `wanted`, which reads the game's systems.
    bot.Tap(path);
    bot.TapWhile(path, [&] { return IsSceneReady() && wanted(); }, most - 1);
}

int NextArtifact() {
    for (const ArtifactItem* artifact : ArtifactSystem::Instance().ArtifactItemList()) {
        if (artifact->Quantity().Value() > 0) return artifact->Key();
    }
    return 0;
}

void SpendCopies(Bot& bot, int key) {
    const auto isMax = [key] { return ArtifactSystem::Instance().IsMaxLevel(key); };
    // At the highest level copies can no longer raise the artifact, so they are recycled. This
    // ends back in the field, and Visit opens the page again if more is to be done.
    if (isMax()) {
        bot.Tap(fmt::format("Artifact_{}/Button_Recycle", key));
        bot.Wait(1);
        return bot.ReturnToField();
    }
    TapWhile(bot, fmt::format("Artifact_{}/Button_LevelUp", key),
             [&] { return ArtifactSystem::Instance().HasQuantity(key) && !isMax(); });
}

bool CanRaise(int altarKey, int levels) {
    const auto& altars = AltarSystem::Instance();
    const AltarPlayData& altar = altars.Altars().At(altarKey);
    // At level 95 of 100, a request for 10 levels is clipped to 5 and priced as 5. At the limit it
    // becomes 0 and the answer is no. Asking for MaxLv levels therefore means asking whether the
    // altar can be finished.
    const int clipped = std::min(levels, altar.Peek().MaxLv - altar.Level());
    return clipped > 0 && Has(altar.Peek().LevelUp_NeedItemID, altars.GetCost(altarKey, clipped));
}

bool CanSummonStones(EAltarGrade grade) {
    const DrawOffer offer{EDrawingItemTypes::Essence, grade};
    return AltarSystem::Instance().CanDraw(grade) &&
           Has(offer.Data().UseGoods, offer.PriceOf(EDrawingCountType::Gacha_10));
}

// Summoning comes before raising, unless the stones at hand finish an altar.
int NextAltar() {
    int summonAt = 0;
    int raise = 0;
    for (const auto& [key, row] : Table<AltarDataTable>().Fields) {
        if (AltarSystem::Instance().IsLockGrade(row.Grade)) continue;
        if (CanRaise(key, row.MaxLv)) return key;
        // Any altar of the grade will do as the key, since TendAltar summons by grade. Both
        // variables are overwritten as the loop goes on, so the last match in the table wins.
        if (CanSummonStones(row.Grade)) summonAt = key;
        if (CanRaise(key, 1)) raise = key;
    }
    return summonAt != 0 ? summonAt : raise;
}

void TendAltar(Bot& bot, int key) {
    const auto& row = Row<AltarDataTable>(key);
    // The key does not say why it was chosen, so NextAltar's order is repeated here: finishing,
    // then summoning, then raising.
    const bool summons = CanSummonStones(row.Grade) && !CanRaise(key, row.MaxLv);
    bot.Tap("AltarTabView/Grade_" + ToText(row.Grade));
    if (summons) {
        bot.Tap("AltarTabView/Button_Summon_x10");
        bot.WaitFor("DrawingResultPopupView", Driver::Patience);
        bot.Wait(1);
        return bot.ReturnToField();
    }
    bot.Tap(fmt::format("AltarTabView/Altar_{}", key));
    // Large steps first, and smaller ones for the remainder: with stones for 123 levels and room
    // for them, that is one press of 100, two of 10 and three of 1. A size that cannot be paid for
    // is passed over.
    for (const int levels : {100, 10, 1}) {
        bot.TapWhile(fmt::format("AltarTabView/Button_Upgrade_x{}", levels),
                     [&] { return IsSceneReady() && CanRaise(key, levels); });
    }
}

bool CanCarve(int key) {
    const SlatePlayData& slate = SlateSystem::Instance().GetSlatePlayData(key);
    return slate.Level() < slate.Peek().MaxLv &&
           Has(slate.Peek().LevelUp_NeedItemID, slate.Peek().LevelUp_NeedItem_Cnt);
}

// The slate that is furthest behind its share; attack gets twice that of the others.
int NextSlate() {
    const auto progress = [](int key) {
        const SlatePlayData& slate = SlateSystem::Instance().GetSlatePlayData(key);
        // Doubling the others makes attack look behind for longer. Attack at level 10 counts 10
        // and another slate at level 6 counts 12, so attack is next, and it settles at about twice
        // their level.
        return slate.Level() * (slate.Peek().Stat_Type == EStats::SlateATKAdd ? 1 : 2);
    };
    int next = 0;
    for (const auto& [key, row] : SlateSystem::SlateFields()) {
        // Slates that cannot be carved now are left out, so one that lacks material does not hold
        // up the others.
        if (CanCarve(key) && (next == 0 || progress(key) < progress(next))) next = key;
    }
    return next;
}

void CarveSlate(Bot& bot, int key) {
    constexpr int LevelsAtATime = 10;
    bot.Tap(fmt::format("SlateTapView/Slate_{}", key));
    // Stops after ten levels, so that NextSlate can compare the slates again and no single one
    // takes all the material.
    TapWhile(bot, "SlateTapView/Button_Upgrade", [key] { return CanCarve(key); }, LevelsAtATime);
}

bool ShouldRoll(int key) {
    const auto& essences = EssenceSystem::Instance();
    const EssencePlayData& slot = essences.GetEssencePlayData(essences.EssencePreset.Value(), key);
    // Rolling ends when the slot reaches GradeWorthKeeping or the material runs out.
    return slot.StatPeek().Grade < GradeWorthKeeping &&
           Has(slot.Peek().OptionChange_NeedItemID, slot.Peek().OptionChange_NeedItem_Cnt);
}

int NextEssence() {
    const int lastOpen = EssenceSystem::Instance().LastUnlockedKey();
    // Slots are numbered from 1 without gaps, so the one to unlock follows the last open one.
    // Unlocking comes before rolling.
    if (EssenceSystem::Instance().CanUnlock()) return lastOpen + 1;
    for (int key = 1; key <= lastOpen; ++key) {
        if (ShouldRoll(key)) return key;
    }
    return 0;
}

void TendEssence(Bot& bot, int key) {
    const std::string slot = fmt::format("EssenceTapView/Essence_{}", key);
    // A key beyond the last open slot can only be the one to unlock, and it is bought instead of
    // rolled.
    if (key > EssenceSystem::Instance().LastUnlockedKey()) return bot.Tap(slot + "/Button_Price");
    bot.Tap(slot);
    TapWhile(bot, "EssenceTapView/Button_OptionChange", [key] { return ShouldRoll(key); });
}

constexpr Page Pages[]{
    {"artifacts", "Toggle_Artifacts", 10, NextArtifact, SpendCopies},
    {"altars", "Toggle_Altars", 12, NextAltar, TendAltar},
    {"slates", "Toggle_Slates", 17, NextSlate, CarveSlate},
    {"essences", "Toggle_Essences", 16, NextEssence, TendEssence},
};

int NextOn(const Page& page) {
    const auto& lock = Row<ContentLockDataTable>(page.ContentLock);
    // The scene test stands first, so ShouldLock and Next do not run while the scene is loading.
    return IsSceneReady() && !ShouldLock(lock.LockType, lock.LockValue) ? page.Next() : 0;
}

void Visit(Bot& bot, const Page& page) {
    for (int step = 0; step < MostStepsPerVisit && NextOn(page) != 0; ++step) {
        // Some work ends in the field, so the tab may have to be opened again within a visit. The
        // page's toggle is tapped only along with it.
        if (!bot.IsVisible("SanctuaryTabView")) {
            bot.Tap("Toggle_Sanctuary");
            bot.Tap(fmt::format("SanctuaryTabView/{}", page.Toggle));
        }
        // Asked once more, because the taps above take time: the scene may have ended, and then 0
        // skips the work.
        if (const int key = NextOn(page)) page.Work(bot, key);
    }
}

}  // namespace

void AddSanctuaryRoutines(std::vector<Routine>& routines) {
    // The lambdas keep a reference to the page, which stays valid because Pages lives as long as
    // the program.
    for (const Page& page : Pages) {
        routines.push_back(
            {page.Name, Period, [&page](Bot&) { return NextOn(page) != 0; }, [&page](Bot& bot) { Visit(bot, page); }});
    }
}

}  // namespace lf::playtest
