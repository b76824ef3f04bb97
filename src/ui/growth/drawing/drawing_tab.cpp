/*
 * Shows one card for each entry of a fixed table of draw kinds and turns its buttons into draw
 * requests. SetupCard runs once per kind and wires names, locks, red dots and clicks, while
 * Refresh reads the counts, levels and prices anew from the drawing system and repaints all the
 * cards. Clicks change no card directly: they go to the drawing system or out as events, and the
 * cards follow through the events listened to here or a Refresh in the click itself. The cards
 * keep no state but the two numbers of the experience bar.
 */
#include "ui/growth/drawing/drawing_tab.h"

#include <fmt/format.h>

#include "app/localization/lock_hints.h"
#include "contracts/ads_events.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"
#include "ui/growth/drawing/draw_offer.h"
#include "ui/growth/drawing/drawing_per_table_popup.h"

namespace lf {

struct DrawingTabPresenter::Kind {
    EDrawingItemTypes Type;
    // The middle of the names of its red dots.
    const char* RedDotStem;
    // SetupCard and RefreshCard both test this, so a dot that was never created is never set
    // either.
    bool HasDailyRedDots = false;
    // Key of a row in the content lock table; 0 means the kind has no lock, and SetupCard then
    // leaves the lock label alone.
    int ContentLock = 0;

    // The stem "ARMOR" with the button "FREE" gives "DRAWING_ARMOR_FREE". Creating and setting a
    // dot must both go through here, or the names drift apart.
    std::string RedDot(std::string_view button) const { return fmt::format("DRAWING_{}_{}", RedDotStem, button); }
};

namespace {

using enum EDrawingCountType;

// The view must hold a card for each entry, as CardOf looks it up by the text of the type.
constexpr DrawingTabPresenter::Kind Kinds[]{
    {.Type = EDrawingItemTypes::Weapon, .RedDotStem = "WEAPON", .HasDailyRedDots = true},
    {.Type = EDrawingItemTypes::Equipment, .RedDotStem = "ARMOR", .HasDailyRedDots = true},
    {.Type = EDrawingItemTypes::Accessorie, .RedDotStem = "ACCESSORY", .ContentLock = 11},
    {.Type = EDrawingItemTypes::Artifact, .RedDotStem = "ARTIFACT", .ContentLock = 10},
    {.Type = EDrawingItemTypes::Pet, .RedDotStem = "PET", .ContentLock = 22},
};

constexpr char TabRedDot[] = "DRAWING";
constexpr char NoFreeDrawText[] = "무료 소환 횟수를 다 소모했습니다.";
constexpr char NoAdsDrawText[] = "광고 소환 횟수를 다 소모했습니다.";

DrawingSystem& Drawing() { return DrawingSystem::Instance(); }

int LevelOf(EDrawingItemTypes type) { return Drawing().GetDrawingLevelReactiveProperty(type)->Value(); }

void Notify(LthEntry text) { TriggerEvent(dialog_events::OnRequestShow{.Description = std::move(text)}); }

// TryBuy both decides and buys, so there is no separate check of the price; its refusal leads to
// the payment dialog for the goods this draw costs.
void DrawPaid(EDrawingItemTypes type, EDrawingCountType countType) {
    const DrawOffer offer{type};
    if (!offer.TryBuy(countType)) {
        dialog_events::OnRequestShow::RequestShowPaymentRecommendation({}, {}, offer.Data().UseGoods);
    }
}

void DrawFree(EDrawingItemTypes type) {
    // The card hides this button at zero, but it may have been painted before the count ran out,
    // so the click asks again.
    if (!Drawing().IsFreeDrawing(type)) return Notify(LthEntry::New(NoFreeDrawText));
    TriggerEvent(DrawingSystem::OnRequestFreeDrawing(type, Gacha_1));
}

void DrawForAd(EDrawingItemTypes type) {
    if (!Drawing().IsAdsDrawing(type)) return Notify(LthEntry::New(NoAdsDrawText));
    // The callback may run after this function has returned, so it holds only a copy of the type
    // and no reference to the card or the tab.
    TriggerEvent(ads_events::OnRequestShowAd{[type](bool wasWatched) {
        if (!wasWatched) return Notify(LthEntry::New(ads_events::NotWatchedText));
        // Reached only after a watched advertisement; the draw is requested before the watching is
        // announced.
        TriggerEvent(DrawingSystem::OnRequestAdsDrawing(type, Gacha_1));
        TriggerEvent(ads_events::OnAdsWatched{});
    }});
}

// Reads everything anew and remembers nothing, so it can run at any time and any number of times
// once SetupCard has created the dots.
void RefreshCard(DrawingCard& card, const DrawingTabPresenter::Kind& kind) {
    const EDrawingItemTypes type = kind.Type;
    const DrawOffer offer{type};
    const DrawingDataField& row = offer.Data();
    const DrawingSystem& drawing = Drawing();

    card.Draw01Button.SetupCostWithoutCount(row.UseGoods, offer.PriceOf(Gacha_1));
    card.Draw10Button.SetupCostWithoutCount(row.UseGoods, offer.PriceOf(Gacha_10));
    card.ShowDrawsLeft(drawing.GetFreeDrawCount(type), row.FreeCount, drawing.GetAdsDrawCount(type), row.AdsCount);
    card.ShowLevel(LevelOf(type), DrawingSystem::GetDrawingMaxLevel(type),
                   drawing.GetDrawingExpReactiveProperty(type)->Value(), drawing.GetDrawingLevelMaxExp(type));
    card.ShowBonus(drawing.IsDrawingLevelReward(type));

    // The same condition enables the bonus button in ShowBonus, so dot and button agree.
    SetRedDot(kind.RedDot("BONUS"), drawing.IsDrawingLevelReward(type));
    if (kind.HasDailyRedDots) {
        SetRedDot(kind.RedDot("FREE"), drawing.IsFreeDrawing(type));
        SetRedDot(kind.RedDot("ADS"), drawing.IsAdsDrawing(type));
    }
}

}  // namespace

// The three conditions exclude each other and cover all cases. With 0 free and 2 advertisement
// draws left only the advertisement button shows; with 0 and 0 only the paid one does.
void DrawingCard::ShowDrawsLeft(int freeLeft, int freePerDay, int adsLeft, int adsPerDay) {
    FreeDraw01Button.Object().SetActive(freeLeft > 0);
    AdsDraw01Button.Object().SetActive(freeLeft <= 0 && adsLeft > 0);
    Draw01Button.Object().SetActive(freeLeft <= 0 && adsLeft <= 0);
    FindText("Button_Drawing01_Free/Text_Price").SetFormat(freeLeft, freePerDay);
    FindText("Button_Drawing01_Ads/Text_Price").SetFormat(adsLeft, adsPerDay);
}

void DrawingCard::ShowLevel(int level, int maxLevel, int exp, int maxExp) {
    FindText("Text_Title").SetFormat(level);
    FindText("Text_Max_Level").SetFormat(maxLevel);
    // Both setters repaint at once, so going from 90/100 to 150/200 passes through 90/200 and
    // never through 150/100.
    SetMaxExp(maxExp);
    SetExp(exp);
}

void DrawingCard::SetExp(int exp) {
    _exp = exp;
    RefreshExpBar();
}

void DrawingCard::SetMaxExp(int maxExp) {
    _maxExp = maxExp;
    RefreshExpBar();
}

void DrawingCard::RefreshExpBar() {
    FindText("DrawingLevel/Text").SetFormat(_exp, _maxExp);
    auto& bar = Find<Slider>("DrawingLevel");
    // The range goes in before the value: a slider that holds its value within its range would cut
    // 150 down to an old maximum of 100.
    bar.SetMaxValue(static_cast<float>(_maxExp));
    bar.SetValue(static_cast<float>(_exp));
}

void DrawingCard::ShowBonus(bool canClaim) {
    BonusButton.SetInteractable(canClaim);
    Find("GlowEffect").SetActive(canClaim);
    Find("StarEffect").SetActive(canClaim);
}

void DrawingTabPresenter::OnInitialize() {
    // Refresh lights dots that SetupCard creates, so all the cards are set up first.
    for (const Kind& kind : Kinds) SetupCard(kind);
    Refresh();

    const auto refresh = [this] { Refresh(); };
    Listen<DrawingSystem::OnDrawn>(refresh);
    Listen<DrawingSystem::OnFreeOrAddDrawed>(refresh);
    Listen<DrawingSystem::OnRefreshFreeDraw>(refresh);
    Listen<DrawingSystem::OnRefreshAdsDraw>(refresh);
    OnShown(refresh);
    // Changes of the diamonds are skipped while the tab is out of sight; the refresh on showing
    // makes up for them.
    Observe(InventorySystem::Instance().GetItem(item_keys::Diamond).Quantity(), [this] {
        if (IsViewInSight()) Refresh();
    });
}

void DrawingTabPresenter::SetupCard(const Kind& kind) {
    const EDrawingItemTypes type = kind.Type;
    DrawingCard& card = View().CardOf(type);

    card.FindText("Text_Name").SetLocalizeID(DrawOffer{type}.Data().Name);
    card.FindText("Button_Drawing01/Text").SetLocalizeID(DrawingUtils::GetLocalizationID(type, Gacha_1));
    card.FindText("Button_Drawing10/Text").SetLocalizeID(DrawingUtils::GetLocalizationID(type, Gacha_10));
    // The label is optional in the layout and the lock optional in the table, so both are tested
    // before the row is looked up.
    if (card.LockLevelText && kind.ContentLock != 0) {
        const auto& lock = Row<ContentLockDataTable>(kind.ContentLock);
        SetLocalizeIDWithLockType(*card.LockLevelText, lock.LockName, lock.LockType, lock.LockValue);
    }

    CreateRedDot(card.BonusButton, kind.RedDot("BONUS"), TabRedDot);
    if (kind.HasDailyRedDots) {
        CreateRedDot(card.FreeDraw01Button, kind.RedDot("FREE"), TabRedDot);
        CreateRedDot(card.AdsDraw01Button, kind.RedDot("ADS"), TabRedDot);
    }

    // The level is read at the click, not at setup, so the popup opens at the current one.
    OnClick(card.HelpButton,
            [type] { TriggerEvent(DrawingPerTablePopupPresenter::OnRequestShow{type, LevelOf(type)}); });
    OnClick(card.Draw01Button, [type] { DrawPaid(type, Gacha_1); });
    OnClick(card.Draw10Button, [type] { DrawPaid(type, Gacha_10); });
    OnClick(card.AdsDraw01Button, [type] { DrawForAd(type); });
    OnClick(card.FreeDraw01Button, [this, type] {
        DrawFree(type);
        Refresh();  // The draw is counted only after it has been announced.
    });
    OnClick(card.BonusButton, [this, type] {
        // After the claim, Refresh asks again whether a reward is due, which settles the button,
        // its effects and the dot together.
        Drawing().GetDrawingLevelReward(type);
        Refresh();
    });
}

void DrawingTabPresenter::Refresh() const {
    for (const Kind& kind : Kinds) RefreshCard(View().CardOf(kind.Type), kind);
}

}  // namespace lf
