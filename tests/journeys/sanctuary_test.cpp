/*
 * These journeys play the altars, artifacts, slates and essences of the sanctuary through taps,
 * then compare what the screen reads with what the growth systems and the inventory hold. Open
 * raises the best stage before it taps the sanctuary tab and then the page, and Give puts upgrade
 * materials straight into the inventory, so each test decides exactly how much can be bought. Red
 * dots are read by name, and refused actions are counted in a log that the fixture keeps for the
 * length of a test.
 */
#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "contracts/item_keys.h"
#include "contracts/system_message.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "engine/canvas/toggle.h"
#include "growth/sanctuary/altar_system.h"
#include "growth/sanctuary/artifact_system.h"
#include "growth/sanctuary/essence_system.h"
#include "growth/sanctuary/slate_system.h"
#include "journeys/battle_journey.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/framework/screens/view_link.h"
#include "ui/growth/sanctuary/altar_toggle.h"
#include "ui/growth/sanctuary/essence_tab.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

class SanctuaryJourney : public BattleJourney {
protected:
    // The stage is set before the tab is tapped, with a second in between for the game to react to
    // it.
    void Open(const std::string& page) {
        StageRewardSystem::Instance().SetBestStage(145);
        Wait(1);
        Tap("Toggle_Sanctuary");
        Tap(page);
    }
    static void Give(int item, int count) { InventorySystem::Instance().GetItem(item).Add(count); }
    static bool IsLit(std::string_view dot) { return RedDotSystem::Instance().IsDisplay(dot); }
    // Reads the button's own flag without tapping it, so asking spends nothing and raises no
    // message.
    bool IsUsable(std::string_view button) const { return Find(button).GetComponent<Button>()->Interactable(); }

    // Listens from the start of the fixture, so a size expected late in a test counts each message
    // since its beginning.
    EventLog<OnRequestShowMessage> refusals;
};

TEST_F(SanctuaryJourney, CopiesLevelAnArtifactAndThoseBeyondItsCapAreSold) {
    Open("Toggle_Artifacts");
    EXPECT_TRUE(IsVisible("Artifact_3/Text_NotHave"));
    ArtifactItem& artifact = *ArtifactSystem::Instance().GetArtifact(3);
    // One copy pays for the first level and leaves none for a second, so the dot goes out and the
    // next tap is answered with the materials message.
    TriggerEvent(ArtifactSystem::OnRequestAddArtifactItem{{{3, 1}}});
    EXPECT_TRUE(IsLit("SANCTUARY"));
    Tap("Artifact_3/Button_LevelUp");
    EXPECT_EQ(artifact.Level().Value(), 1);
    EXPECT_FALSE(IsLit("SANCTUARY"));
    Tap("Artifact_3/Button_LevelUp");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("enough materials"));
    Back();

    // LevelUpItem is called on the artifact itself and spends no copies: all seven are still there
    // at the cap, and the sale below pays for seven.
    TriggerEvent(ArtifactSystem::OnRequestAddArtifactItem{{{3, 7}}});
    while (!artifact.IsMaxLevel()) artifact.LevelUpItem();
    // The levels were not gained through the page, so the update is announced by hand before the
    // dots are read.
    TriggerEvent(ArtifactSystem::OnUpdatedArtifact{3});
    EXPECT_FALSE(IsLit("SANCTUARY_ARTIFACT_ITEM_UPGRADE_03"));
    EXPECT_TRUE(IsLit("SANCTUARY_ARTIFACT_ITEM_RECYCLE_03"));
    EventLog<inventory_events::OnRequestAddItem> grants;
    Tap("Artifact_3/Button_Recycle");
    EXPECT_EQ(GrantedBy("artifactSell", grants), (ItemCounts{{item_keys::Diamond, 7 * artifact.Peek().SellCash}}));
    EXPECT_EQ(artifact.Quantity().Value(), 0);
    EXPECT_TRUE(IsVisible("Artifact_3/Text_Max"));
}

TEST_F(SanctuaryJourney, AnUpgradeStopsAtTheCapAndTheLastAltarOpensTheNextGrade) {
    auto& altars = AltarSystem::Instance();
    for (int key = 1; key <= 5; ++key) {
        const auto& row = Row<AltarDataTable>(key);
        // Each altar is given the price of its whole climb. Altar 2 stops three levels short of
        // MaxLv, so the price of exactly those three levels stays in the inventory.
        Give(row.LevelUp_NeedItemID, altars.GetCost(key, row.MaxLv));
        ASSERT_TRUE(altars.TryUpgrade(key, key == 2 ? row.MaxLv - 3 : row.MaxLv));
    }
    Open("Toggle_Altars");
    Tap("Grade_High/Lock");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("grade below"));
    Back();

    Tap("Altar_2");
    const AltarToggleByKind& second = *Find("Altar_2").GetComponent<AltarToggleByKind>();
    EXPECT_EQ(second.PeekField().Key, 2);
    EXPECT_EQ(second.PeekDrawingField().Key, static_cast<int>(second.PeekField().Grade) + 100);
    // A hundred levels are asked for, but the button offers the three that are left below the cap,
    // and their price is all that is owned.
    EXPECT_THAT(TextOf("Button_Upgrade_x100"), HasSubstr("3/3"));
    Tap("Button_Upgrade_x100");
    EXPECT_THAT(TextOf("Selected/Text_Level"), HasSubstr("(MAX)"));
    EXPECT_FALSE(IsUsable("Button_Upgrade_x1"));
    // At the top the one-level button still holds the price of a level under its "-"; the others have nothing left to
    // buy.
    for (const char* button : {"Button_Upgrade_x1", "Button_Upgrade_x10"}) {
        Find(button).RequireComponent<CostButton>().CostText().Localize();
    }
    const int perLevel = Row<AltarDataTable>(2).LevelUp_NeedItem_Cnt;
    EXPECT_THAT(TextOf("Button_Upgrade_x1"), testing::EndsWith(fmt::format("0/{}", perLevel)));
    EXPECT_THAT(TextOf("Button_Upgrade_x10"), testing::EndsWith("0/0"));
    EXPECT_FALSE(IsUsable("Button_Summon_x1"));

    // The last upgrade has opened the grade, so the same tab that was refused above now selects
    // its first altar, the sixth.
    Tap("Grade_High");
    EXPECT_EQ(TextOf("Selected/Text_Name"), TextOf("Altar_6/Text_Title"));
    Tap("Button_Summon_x1");
    // The first summon has no pieces to pay with. The 25 given next are the price of one summon,
    // so none remain.
    EXPECT_EQ(refusals.size(), 1);
    Give(item_keys::HolyGhostPiece, 25);
    Tap("Button_Summon_x1");
    WaitFor("DrawingResultPopupView");
    EXPECT_EQ(Owned(item_keys::HolyGhostPiece), 0);
}

TEST_F(SanctuaryJourney, TheAltarPageSurvivesHavingNoAltarSelected) {
    SceneObject& row = ViewLink::Resolve(Find("Toggle_Sanctuary"), "Altars_Normal");
    // The selection is cleared before the page is first shown, and one stone is given so that an
    // upgrade that went through unselected would be seen in the count.
    row.GetComponent<ToggleGroup>()->SetAllTogglesOff();
    Give(item_keys::AltarStoneAttack, 1);
    Open("Toggle_Altars");
    Tap("Button_Upgrade_x1");
    Tap("Button_Summon_x1");
    EXPECT_EQ(Owned(item_keys::AltarStoneAttack), 1);
}

TEST_F(SanctuaryJourney, HoldingCarvesASlateUntilTheChiselsRunOut) {
    Open("Toggle_Slates");
    Give(item_keys::HolyChisel, 25);
    EXPECT_TRUE(IsLit("SANCTUARY_SLATE"));
    Tap("Slate_3");
    // The hold outlasts the chisels: 25 pay for two levels but not for a third, so the repeat ends
    // in a refusal and the dot goes out.
    Hold("SlateTapView/Button_Upgrade", 1.5);
    EXPECT_EQ(SlateSystem::Instance().GetSlatePlayData(3).Level(), 2);
    EXPECT_THAT(TextOf("Text_TotalStat"), HasSubstr("+6%"));
    EXPECT_FALSE(refusals.empty());
    EXPECT_FALSE(IsLit("SANCTUARY_SLATE"));

    // Leaving the page drops the choice of slate 3, and coming back selects the first slate again.
    Tap("Toggle_Artifacts");
    Tap("Toggle_Slates");
    EXPECT_EQ(TextOf("Selected/Text_Name"), TextOf("Slate_1/Text_Title"));
}

TEST_F(SanctuaryJourney, EssencesOpenInTurnAndARollTouchesOnlyTheActivePreset) {
    const auto& first = Row<EessenceDataTable>(1);
    // Exactly one unlock and one roll are paid for, so the tap on the second essence must be
    // refused.
    Give(first.Unlock_NeedItemID, first.LevelUp_NeedItem_Cnt);
    Give(first.OptionChange_NeedItemID, first.OptionChange_NeedItem_Cnt);
    Open("Toggle_Essences");
    EXPECT_FALSE(IsVisible("Essence_2/Button_Price"));
    Tap("Essence_1/Button_Price");
    Tap("Essence_2/Button_Price");
    EXPECT_EQ(EssenceSystem::Instance().LastUnlockedKey(), 1);
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_FALSE(Find("Essence_1").GetComponent<EssenceToggleHelper>()->IsLocked());
    EXPECT_TRUE(Find("Essence_2").GetComponent<EssenceToggleHelper>()->IsLocked());

    Tap("Essence_1");
    Tap("EssenceTapView/Preset_3");
    Step();
    // Changing the preset leaves the roll button unusable until an essence is tapped again.
    EXPECT_FALSE(IsUsable("EssenceTapView/Button_OptionChange"));
    EventLog<EssenceSystem::OnEssenceStatChanged> rolls;
    Tap("Essence_1");
    Tap("EssenceTapView/Button_OptionChange");
    ASSERT_EQ(rolls.size(), 1);
    EXPECT_EQ(rolls[0].Preset, 3);
    // The text of the rolled essence is kept to compare after the return, which shows that the
    // roll was saved along with the chosen preset.
    const std::string shown = TextOf("Essence_1");

    ComeBackAfter(0);
    Open("Toggle_Essences");
    Wait(0.5);
    EXPECT_EQ(EssenceSystem::Instance().EssencePreset.Value(), 3);
    EXPECT_EQ(TextOf("Essence_1"), shown);
}

}  // namespace
}  // namespace lf::playtest
