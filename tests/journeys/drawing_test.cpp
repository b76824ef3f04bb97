/*
 * Plays the summon tab and its result popup with taps on named buttons, and checks the draws,
 * diamonds, red dots and slots that follow. The fixture opens the tab and logs each draw result,
 * so a test can compare the length of that log before and after a press. Where a particular result
 * is needed, a test raises the result event itself, and the popup shows it although nothing was
 * drawn or paid. Reveals take time, so presses inside the popup go through a helper that retries.
 */
#include "battle/stage/stage_reward_system.h"
#include "engine/core/spare_time.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "growth/drawing/drawing_system.h"
#include "journeys/battle_journey.h"
#include "ui/framework/screen.h"
#include "ui/growth/drawing/drawing_result_popup.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

constexpr char Result[] = "DrawingResultPopupView";

class SummonTab : public BattleJourney {
protected:
    SummonTab() {
        StageRewardSystem::Instance().SetBestStage(130);
        Wait(2);  // The day's free draws are handed out by a timer.
        Tap("Toggle_Summon");
    }

    // Takes away whatever is owned before adding, so the count given is the amount held
    // afterwards, whatever the amount before.
    static void SetOwned(int key, int count) {
        InventorySystem::Instance().TrySubtractItem(key, Owned(key));
        TriggerEvent(InventorySystem::OnRequestAddItem{key, count, "test"});
    }
    // The tap itself is the condition: it fails while the reveal plays, and the first one that
    // gets through is the press, so the button is pressed once.
    void DrawAgain(std::string_view button) {
        WaitUntil([&] { return TryTap(button); }, "the end of the reveal", 5);
    }
    void CloseResult() {
        WaitFor(Result);
        Tap("DrawingResultPopupView/Button_Close");
        WaitUntilGone(Result);
    }
    static bool IsLit(std::string_view redDot) { return RedDotSystem::Instance().IsDisplay(redDot); }

    // Gets one entry for each result, not for each item in it: a draw of ten adds 1. Results that
    // a test raises itself count too.
    EventLog<DrawingSystem::OnDrawn> draws;
};

TEST_F(SummonTab, TheSingleDrawGoesFromFreeToAdvertisementToPaid) {
    for (const auto& [button, redDot] : {std::pair{"Card_Weapon/Button_Drawing01_Free", "DRAWING_WEAPON_FREE"},
                                         std::pair{"Card_Weapon/Button_Drawing01_Ads", "DRAWING_WEAPON_ADS"}}) {
        // The label counts down 3/3, 2/3, 1/3, and the third draw has to put the dot out and bring
        // up the next kind of button.
        for (int left = 3; left > 0; --left) {
            EXPECT_THAT(TextOf(button), HasSubstr(std::to_string(left) + "/3"));
            EXPECT_TRUE(IsLit(redDot));
            Tap(button);
            CloseResult();
        }
        EXPECT_FALSE(IsLit(redDot));
    }
    SetOwned(item_keys::Diamond, 25);
    Tap("Card_Weapon/Button_Drawing01");
    EXPECT_EQ(draws.size(), 7);
}

// Short of diamonds, from the tab or from the result of a draw, OK opens the shop on the page that sells them.
TEST_F(SummonTab, OkToVisitTheShopOpensItsDiamonds) {
    SetOwned(item_keys::Diamond, 0);
    Tap("Card_Weapon/Button_Drawing10");
    Tap("WindowOkNoView/Button_Ok");
    WaitFor("ShopTapView/Page_Cash");

    Tap("Toggle_Summon");
    SetOwned(item_keys::Diamond, 300);
    Tap("Card_Weapon/Button_Drawing10");
    DrawAgain("Button_Gacha_10");
    Tap("WindowOkNoView/Button_Ok");
    WaitFor("ShopTapView/Page_Cash");
    WaitUntilGone(Result, Patience);
}

TEST_F(SummonTab, ContinuousDrawingStopsWhenTheDiamondsRunOutAndItsLevelRewardIsClaimedOnce) {
    // Pays for exactly four draws of ten; the fifth cannot be paid, so the repeating ends at the
    // window with 4 results in the log.
    SetOwned(item_keys::Diamond, 4 * 300);
    Tap("Card_Weapon/Button_Drawing10");
    EXPECT_FALSE(TryTap("Button_Gacha_10"));
    Tap("Toggle_Continuous");
    DrawAgain("Button_Gacha_10");
    WaitFor("WindowOkNoView");
    EXPECT_EQ(draws.size(), 4);
    Tap("WindowOkNoView/Button_No");
    CloseResult();

    EXPECT_TRUE(IsLit("DRAWING_WEAPON_BONUS"));
    const int chest = 20002;
    const BigWrapper chests = Owned(chest);
    Tap("Card_Weapon/Button_Active");
    EXPECT_EQ(Owned(chest), chests + 1);
    EXPECT_FALSE(IsLit("DRAWING_WEAPON_BONUS"));
}

// The first press in a scene too: a skipped reveal ends inside the press, before the press has set the size to repeat.
TEST_F(SummonTab, ContinuousDrawingGoesOnFromTheFirstPressWithAndWithoutSkip) {
    for (const bool isSkip : {true, false}) {
        SCOPED_TRACE(isSkip);
        SetOwned(item_keys::Diamond, 100'000);
        Tap("Card_Weapon/Button_Drawing10");
        // The toggle may stand either way when the popup opens, so it is tapped just when its
        // state differs from the one wanted.
        if (isSkip != Find("DrawingResultPopupView/Toggle_Skip").GetComponent<Toggle>()->IsOn()) Tap("Toggle_Skip");
        Tap("Toggle_Continuous");
        DrawAgain("Button_Gacha_1");
        // Taken once the press has gone through, with no tap after it: the log has to grow by
        // itself. A reveal played in full needs longer, hence 3 seconds rather than 1.
        const std::size_t pressed = draws.size();
        EXPECT_TRUE(TryWaitUntil([&] { return draws.size() > pressed; }, isSkip ? 1 : 3));
        CloseResult();
    }
}

// Each reveal sets every button up afresh: a press runs that size's draw once, and nothing else that listened before.
TEST_F(SummonTab, EachRevealLeavesADrawButtonWithOneHandler) {
    SetOwned(item_keys::Diamond, 100'000);
    const DrawingResultPopupView& popup = *Scenes::FindFirst<DrawingResultPopupView>();
    const Button& button = *popup.DrawingButtons().at(EDrawingCountType::Gacha_10);
    int strayClicks = 0;
    // A listener from outside, added before the first reveal, which the reveal has to drop when it
    // sets the buttons up.
    const Subscription stray = button.Clicked.Subscribe([&strayClicks] { ++strayClicks; });
    Tap("Card_Weapon/Button_Drawing10");
    Tap("Toggle_Skip");
    for (std::size_t press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        DrawAgain("Button_Gacha_10");
        // The draw from the tab is the first entry, so press 1 waits for the second, and press 3
        // for the fourth.
        WaitUntil([&] { return draws.size() > press; }, "the draw", 1);
        EXPECT_EQ(button.Clicked.Count(), 1u);
    }
    // Leaves time for a doubled draw to turn up before the totals are checked: 4 draws and 100,000
    // - 1,200 = 98,800 diamonds.
    Wait(1);
    EXPECT_EQ(draws.size(), 4u);
    EXPECT_EQ(strayClicks, 0);
    EXPECT_EQ(popup.DrawingButtons().size(), 5u);
    for (const auto& [countType, sizeButton] : popup.DrawingButtons()) {
        EXPECT_EQ(sizeButton->Clicked.Count(), 1u) << ToText(countType);
    }
    EXPECT_EQ(Owned(item_keys::Diamond), 100'000 - 4 * 300) << "a draw of ten for each press";
    // Below its drawing level, the weapon draw of a hundred is not on offer.
    EXPECT_TRUE(IsVisible("DrawingResultPopupView/Button_Gacha_30"));
    EXPECT_FALSE(IsVisible("DrawingResultPopupView/Button_Gacha_100"));
}

TEST_F(SummonTab, ClosingEndsContinuousDrawingAtOnce) {
    SetOwned(item_keys::Diamond, 100'000);
    Tap("Card_Weapon/Button_Drawing10");
    Tap("Toggle_Skip");
    Tap("Toggle_Continuous");
    DrawAgain("Button_Gacha_1");
    // Two of the three results come from the presses above, so the third shows that repeating is
    // under way before the popup is closed.
    WaitUntil([&] { return draws.size() >= 3; }, "a draw of its own", 2);
    Back();
    const std::size_t closed = draws.size();
    Wait(2);
    EXPECT_EQ(draws.size(), closed);
    EXPECT_FALSE(IsVisible(Result));
}

// Open on a weapon draw, a result of a kind the popup does not know hides the last reveal and shows none of its own.
TEST_F(SummonTab, AResultOfAnUnknownKindRevealsNothing) {
    Tap("Card_Weapon/Button_Drawing01_Free");
    Tap("Toggle_Skip");
    Wait(1);
    ASSERT_TRUE(IsVisible("DrawingResultPopupView/Slot[0]"));
    TriggerEvent(DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::None, .DrawingResult = ItemCounts(5, {1, 1})});
    Wait(1);
    EXPECT_FALSE(IsVisible("DrawingResultPopupView/Slot[0]"));
    EXPECT_TRUE(IsVisible(Result));
}

TEST_F(SummonTab, AnAltarDrawShowsAndTakesItsOwnGoods) {
    SetOwned(item_keys::HolyGhostPiece, 30);
    TriggerEvent(
        DrawingSystem::OnRequestDrawing(EDrawingItemTypes::Essence, EDrawingCountType::Gacha_1, EAltarGrade::High));
    Wait(0.3);
    EXPECT_EQ(Find("Button_Gacha_1/Price/Image").GetComponent<Image>()->Picture(), "items/holy_piece");
    DrawAgain("Button_Gacha_1");
    // The two draws so far leave 5, too little for a third, so the last press brings up the notice
    // and adds no entry to the log.
    EXPECT_EQ(TextOf("DrawingResultPopupView/Goods"), "5");
    DrawAgain("Button_Gacha_1");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("enough materials"));
    EXPECT_EQ(draws.size(), 2);
}

TEST_F(SummonTab, AResultOfAnySizeGetsItsSlots) {
    Tap("Card_Weapon/Button_Drawing01_Free");
    Tap("Toggle_Skip");
    Wait(1);
    TriggerEvent(
        DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::Weapon, .DrawingResult = ItemCounts(401, {1, 1})});
    // Slot 400 is the 401st, one past the 400 that are made in advance, so the popup has to add it
    // for this result.
    EXPECT_TRUE(IsVisible("DrawingResultPopupView/Slot[400]"));
}

// The scene load makes none of them; the first drawn frames make them all, so that no reveal has to.
TEST_F(SummonTab, TheResultPopupHasItsFourHundredSlotsOnceTheSceneHasBeenDrawn) {
    const auto slotsMade = [] {
        const SceneObject& popup = Scenes::FindFirst<DrawingResultPopupView>()->Object();
        // The laid-out slot is the first, and the template of the others.
        return std::ranges::count_if(popup.Subtree(), [](const SceneObject* object) {
            return object->GetComponent<DrawingItemSlot>() != nullptr;
        });
    };
    EXPECT_EQ(slotsMade(), 1);
    Draw();
    EXPECT_EQ(slotsMade(), 400);
    EXPECT_FALSE(SpareTime::HasWork());
}

// On a machine whose every frame takes more than its budget, each drawn frame still makes a slot.
TEST_F(SummonTab, TheResultPopupHasItsSlotsWithinAFewHundredFramesWhenNoFrameHasTimeToSpare) {
    Scope slowFrames;
    slowFrames.Run(EveryFrame([] { Time::PretendWork(SpareTime::FrameBudgetSeconds * 2); }));
    DrawingResultPopupView& popup = *Scenes::FindFirst<DrawingResultPopupView>();
    const auto slotsMade = [&popup] {
        return std::ranges::count_if(popup.Object().Subtree(), [](const SceneObject* object) {
            return object->GetComponent<DrawingItemSlot>() != nullptr;
        });
    };
    Step();
    Draw();
    EXPECT_LE(slotsMade(), 2) << "the laid-out slot, and at most one piece in a frame over its budget";
    // The frame above counts as the first. At one slot a frame the 399 copies take about 399
    // frames; 450 leaves some slack, and 600 ends the loop if the making stalls.
    int frames = 1;
    for (; slotsMade() < 400 && frames < 600; ++frames) {
        Step();
        Draw();
    }
    EXPECT_EQ(slotsMade(), 400);
    EXPECT_LE(frames, 450);
}

TEST_F(SummonTab, AResultWhileOpenKeepsTheButtonsOnTheDrawTheyOpenedOn) {
    const auto petResult = [] {
        TriggerEvent(DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::Pet, .DrawingResult = {{501, 1}}});
    };
    Tap("Card_Weapon/Button_Drawing01_Free");
    Tap("Toggle_Skip");
    Wait(1);
    const std::string weaponTitle = TextOf("Button_Gacha_10");
    // Raised while the weapon result is open, the pet result must leave the buttons alone; once
    // the popup has been closed, the same result opens it afresh and the buttons turn to pets.
    petResult();
    Wait(1);
    EXPECT_EQ(TextOf("Button_Gacha_10"), weaponTitle);

    CloseResult();
    petResult();
    Wait(1);
    EXPECT_NE(TextOf("Button_Gacha_10"), weaponTitle);
}

TEST_F(SummonTab, TheResultGridHasARowMoreThanItsFullRows) {
    Tap("Card_Weapon/Button_Drawing01_Free");
    Tap("Toggle_Skip");
    Wait(1);
    const auto gridHeight = [this](int count) {
        TriggerEvent(
            DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::Weapon, .DrawingResult = ItemCounts(count, {1, 1})});
        Wait(0.5);
        return RectOf(Find("DrawingResultPopupView/Grid")).Size().y;
    };
    // Three columns for each: two full rows and one begun, then three full rows and a blank one.
    const float seven = gridHeight(7);
    const float nine = gridHeight(9);
    const float pitch = RectOf(Find("DrawingResultPopupView/Slot[0]")).Size().y;
    // Rows are counted as count / 3 + 1, so 7 items make 3 rows and 9 make 4. The difference is a
    // slot and the gap that goes with it, hence more than the slot's height.
    EXPECT_GT(nine - seven, pitch);
}

// The filled rows sit on the middle of the rune circle, where the bursts play, and a long result scrolls from its top.
TEST_F(SummonTab, TheResultSitsOnTheCircle) {
    constexpr float Gap = 16;
    Tap("Card_Weapon/Button_Drawing01_Free");
    Tap("Toggle_Skip");
    Wait(1);
    const Vec2 circle = RectOf(Find("DrawingResultPopupView/Circle")).WorldRect().Center();
    for (const int count : {1, 15, 40, 120}) {
        SCOPED_TRACE(count);
        TriggerEvent(
            DrawingSystem::OnDrawn{.ItemType = EDrawingItemTypes::Weapon, .DrawingResult = ItemCounts(count, {1, 1})});
        Wait(1);
        const RectTransform& grid = RectOf(Find("DrawingResultPopupView/Grid"));
        const Rect first = RectOf(Find("DrawingResultPopupView/Slot[0]")).WorldRect();
        const float slot = first.Size().y;
        // The whole-number division leaves a blank last row when the columns divide the count:
        // with 5 columns, 15 items would give 15 / 5 + 1 = 4 rows.
        const int rows = count / static_cast<int>(grid.NumberProperty("columns")) + 1;
        // The result of 120 is checked for where it starts: half a gap, 8 units, between the
        // grid's top and the first slot.
        if (count > 40) {
            EXPECT_NEAR(grid.WorldRect().Max.y - first.Max.y, Gap / 2, 1);
            continue;
        }
        EXPECT_NEAR(grid.Size().y, (slot + Gap) * static_cast<float>(rows), 0.5);
        // Grows to the bounds of all slots that hold an item, so a blank last row does not shift
        // the centre that is compared with the circle.
        Rect filled = first;
        for (int i = 1; i < count; ++i) {
            const Rect next = RectOf(Find(fmt::format("DrawingResultPopupView/Slot[{}]", i))).WorldRect();
            filled = {glm::min(filled.Min, next.Min), glm::max(filled.Max, next.Max)};
        }
        EXPECT_NEAR(filled.Center().y, circle.y, slot / 10);
        EXPECT_NEAR(filled.Center().x, circle.x, slot / 10);
    }
}

TEST_F(SummonTab, ThePetCardShowsItsOddsLevelByLevel) {
    Tap("Card_Pet/Button_Link");
    Wait(0.5);
    EXPECT_EQ(TextOf("Text_Main"), "Pet Summon Lv.1");
    EXPECT_FALSE(IsVisible("DrawingPerTablePopupView/Hero"));
    Tap("DrawingPerTablePopupView/Button_Next");
    EXPECT_THAT(TextOf("DrawingPerTablePopupView/Hero"), HasSubstr("%"));
}

}  // namespace
}  // namespace lf::playtest
