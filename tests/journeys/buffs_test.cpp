/*
 * Follows buffs from their start, by advertisement or hot time, to their end, reading the icons,
 * the button and the red dot. Real waits cover seconds and clock shifts cover the long stretches.
 */
#include "contracts/ads_events.h"
#include "engine/canvas/button.h"
#include "growth/buffs/buff_system.h"
#include "journeys/battle_journey.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf::playtest {
namespace {

constexpr double Hour = 3600;

class BuffJourney : public BattleJourney {
protected:
    static bool IsDotLit() { return RedDotSystem::Instance().IsDisplay("buff_root"); }
};

TEST_F(BuffJourney, AnAdvertisementStartsABuffThatCountsDownAndEnds) {
    EXPECT_FALSE(IsVisible("Buff_2"));
    Tap("Button_Buffs");
    Tap("BuffAdsPopupView/Card_2/Button_Ads");
    WaitFor("Buff_2");
    EXPECT_EQ(TextOf("BuffAdsPopupView/Card_2/Text_Limit"), "4/5 left today");
    const Button& watch = *Find("BuffAdsPopupView/Card_2/Button_Ads").GetComponent<Button>();
    EXPECT_FALSE(watch.Interactable());

    // The time is in minutes and the label drops the fraction: 2.1 shows 2m, and twelve seconds
    // later 1.9 shows 1m. The shift of 120 s then passes the 114 s that remain.
    BuffSystem::Instance().ActivateBuffWithRemainingTime(2, 2.1f);
    EXPECT_EQ(TextOf("Buff_2"), "2m");
    Wait(12);
    EXPECT_EQ(TextOf("Buff_2"), "1m");
    ShiftClock(120);
    Wait(2);
    EXPECT_FALSE(IsVisible("Buff_2"));
    EXPECT_TRUE(watch.Interactable());
}

TEST_F(BuffJourney, TheEndOfHotTimeLightsNoDotWhileNoAdvertisementIsOnOffer) {
    EXPECT_TRUE(IsDotLit());
    // Once advertisements are bought off, Buff_1 runs without end, so the end of hot time leaves
    // nothing to offer and the dot stays dark.
    TriggerEvent(ads_events::OnPurchaseAdRemovePackage{});
    BuffSystem::Instance().RequestActiveHotTimeFreeBuff();
    EXPECT_TRUE(IsVisible("Buff_11"));

    ShiftClock(2 * Hour);
    Wait(2);
    EXPECT_FALSE(IsVisible("Buff_11"));
    EXPECT_EQ(TextOf("Buff_1"), "∞");
    EXPECT_FALSE(IsDotLit());
}

}  // namespace
}  // namespace lf::playtest
