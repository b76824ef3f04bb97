/*
 * Drives the growth tab's training, level-up and advancement pages by taps, then checks the
 * systems behind them, the shown text and the red dots. The fixture sets exact stocks of an item,
 * so a purchase can be made just affordable or just too dear. Progress that would take long to
 * play, such as the best stage or the last advancement, is set directly through the systems.
 */
#include "battle/dungeon/dungeon_system.h"
#include "battle/stage/stage_reward_system.h"
#include "contracts/dialog_events.h"
#include "contracts/system_message.h"
#include "growth/stats/advancement_system.h"
#include "growth/stats/growth_stat_system.h"
#include "growth/stats/levelup_stat_system.h"
#include "journeys/battle_journey.h"
#include "ui/framework/screen.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

class GrowthTab : public BattleJourney {
protected:
    // The toggle is tapped only while the tab is hidden, so this works with the tab open or
    // closed.
    void Open(std::string_view page) {
        if (!IsVisible("GrowthTabView")) Tap("Toggle_Growth");
        Tap(page);
        Wait(0.2);
    }
    // Takes away the whole stock before adding, so the player ends with exactly this count; 0
    // leaves none.
    static void SetOwned(int key, const BigWrapper& count) {
        InventorySystem::Instance().TrySubtractItem(key, Owned(key));
        if (count > 0) TriggerEvent(InventorySystem::OnRequestAddItem{key, count, "test"});
    }
    static bool IsLit(std::string_view redDot) { return RedDotSystem::Instance().IsDisplay(redDot); }
};

TEST_F(GrowthTab, TrainingBuysTheChosenAmountOrSaysWhyNot) {
    const auto& training = GrowthStatSystem::Instance();
    const BigWrapper level = training.GetStatLevel(EStats::ATK);
    Open("Tap_Stat");
    Tap("Button_x10");
    // The price depends on the present level, so it is read before the purchase and covers these
    // ten levels exactly.
    SetOwned(item_keys::Gold, training.GetStatNextCost(EStats::ATK, EPlayerStatLevelType::X10));
    Tap("Card_ATK/Button_LeveUp");
    EXPECT_EQ(training.GetStatLevel(EStats::ATK), level + 10);
    EXPECT_THAT(TextOf("Card_ATK"), HasSubstr("Lv." + (level + 10).ToString()));

    // Gold for one level lights the dot, but x10 is still chosen: the tap buys nothing and sends
    // one message.
    SetOwned(item_keys::Gold, training.GetStatNextCost(EStats::ATK, EPlayerStatLevelType::X1));
    EXPECT_TRUE(IsLit("GROWTH_STAT_LEVEL_UP_01"));
    const EventLog<OnRequestShowMessage> messages;
    Tap("Card_ATK/Button_LeveUp");
    EXPECT_EQ(training.GetStatLevel(EStats::ATK), level + 10);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].SystemMessageKey, 42);
}

TEST_F(GrowthTab, ALockedCardTakesNoTapUntilHeldTrainingOpensIt) {
    SetOwned(item_keys::Gold, 1'000'000);
    Open("Tap_Stat");
    EXPECT_FALSE(TryTap("Card_CriPer/Button_LeveUp"));
    EXPECT_FALSE(IsLit("GROWTH_STAT_LEVEL_UP_04"));
    // Holding the button repeats the training, which brings attack far enough to open the critical
    // card.
    Hold("Card_ATK/Button_LeveUp", 3.5);
    EXPECT_TRUE(IsLit("GROWTH_STAT_LEVEL_UP_04"));
    EXPECT_TRUE(TryTap("Card_CriPer/Button_LeveUp"));
}

TEST_F(GrowthTab, LevelsGivePointsThatCanBeSpentToTheMaximumAndTakenBack) {
    auto& stats = StatSystem::Instance();
    SetOwned(item_keys::Exp, stats.NextExp().Value());
    SetOwned(item_keys::Diamond, 100'000);
    Open("Tap_LevelUp");
    EXPECT_EQ(TextOf("GrowthLevelUpTabView/Exp"), "EXP 100%");
    Tap("Button_PlayerLevelUp");
    EXPECT_EQ(stats.Level().Value(), 2);

    // One level's points cannot pay for a hundred at once, so a dialog answers. It must be closed
    // before the next taps.
    Tap("Button_x100");
    Tap("Card_HP/Button_LeveUp");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("enough stat points"));
    Tap("WindowOkNoView/Button_Ok");

    stats.LevelUp(300);
    // Noted before anything is spent, since the reset has to give back this same sum.
    const BigWrapper points = stats.StatPoint().Value();
    while (IsVisible("Card_HP/Button_LeveUp")) Tap("Card_HP/Button_LeveUp");
    // The loop above ends when the button disappears, which is how a card at its maximum looks.
    EXPECT_THAT(TextOf("Card_HP"), HasSubstr("Lv.300(MAX)"));
    EXPECT_FALSE(IsLit("GROWTH_LEVEL_STAT_02"));

    Tap("Card_HP/Button_Reset");
    Tap("WindowOkNoView/Button_Ok");
    EXPECT_EQ(stats.StatPoint().Value(), points);
    EXPECT_THAT(TextOf("Card_HP"), HasSubstr("Lv.0 "));
}

TEST_F(GrowthTab, AnAdvancementOpensWithItsStageAndAFailureLeadsBackToItsPage) {
    Open("Tap_Advancement");
    EXPECT_FALSE(IsLit("GROWTH_ADVANCEMENT"));
    Tap("Card_1/Button_Start");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("1-15"));
    Tap("WindowOkNoView/Button_Ok");

    // Keys hold the chapter in the hundreds, so 116 is 1-16, one past the 1-15 that the dialog
    // asked for.
    StageRewardSystem::Instance().SetBestStage(116);
    EXPECT_TRUE(IsLit("GROWTH_ADVANCEMENT"));
    EXPECT_FALSE(TryTap("Card_2/Button_Start"));
    Tap("Card_1/Button_Start");
    WaitForScene("Dungeon_Advancement");
    Wait(1);
    DungeonSystem::Instance().ForceStop();
    WaitForScene(scene_names::Stage);
    Wait(1);
    // The return may already have opened the tab, so the toggle is tapped only if it is still
    // hidden.
    if (!IsVisible("GrowthTabView")) Tap("Toggle_Growth");
    WaitFor("GrowthAdvancementTabView", 3);
    EXPECT_FALSE(IsVisible("GrowthStatTabView"));
}

TEST_F(GrowthTab, AfterTheLastAdvancementTheRowShowsTheLastCard) {
    TriggerEvent(AdvancementSystem::OnCompleteAdvancement{33});
    Open("Tap_Advancement");
    // A normalized position of 1 is the right end of the row, where the last card stands.
    EXPECT_FLOAT_EQ(Find("Steps").GetComponent<ScrollArea>()->HorizontalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace lf::playtest
