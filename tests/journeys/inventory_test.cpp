/*
 * Plays through the item screens: wearing, enchanting and combining gear, opening boxes,
 * re-rolling options, building a pet deck and reading the collection bars. Items are mostly given
 * by event and levelled by direct calls, so the tests can watch how an open view follows a change
 * it did not start. Where the real tables are too rich or too random, a changed copy of a table is
 * put in their place before the data is used.
 */
#include "battle/stage/stage_reward_system.h"
#include "contracts/dialog_events.h"
#include "contracts/dungeon_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/slider.h"
#include "engine/scene/scenes.h"
#include "growth/inventory/item_level_buff_system.h"
#include "growth/pets/pet_system.h"
#include "journeys/battle_journey.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/growth/inventory/inventory_tab.h"
#include "ui/growth/items/combine_popup.h"
#include "ui/growth/items/upgrade_popup.h"

namespace lf::playtest {
namespace {

using namespace item_keys;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int RareWeapon = 5;
constexpr int WeaponChest = 20002;
constexpr int ArmorChest = 20012;

class Inventory : public BattleJourney {
protected:
    // Runs before each test's body, so all the item tests begin with a hero already made strong.
    Inventory() { MakeHeroMighty(); }

    static BaseItem& Item(int key) { return InventorySystem::Instance().GetItem(key); }
    static void Give(const ItemCounts& items) { TriggerEvent(InventorySystem::OnRequestAddItem{items, "test"}); }
    static bool IsLit(std::string_view dot) { return RedDotSystem::Instance().IsDisplay(dot); }
    // Hands out the live slot, so its state can be read again after later taps.
    InventoryItemSlot& SlotAt(std::string_view path) const { return Find(path).RequireComponent<InventoryItemSlot>(); }
    // The tests for rings, pets and collections call this before they open those pages; those for
    // weapons, armor and boxes do without it.
    static void OpenEverything() { StageRewardSystem::Instance().SetBestStage(130); }

    void TapAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) Tap(path);
    }
    // Raises weapon 5 just until its options may be changed and leaves the option popup open, with
    // smelting stones in stock to pay for the re-rolls.
    void OpenOptionsOfRareWeapon() {
        Give({{RareWeapon, 1}, {SmeltingStone, 10'000}});
        while (!Item(RareWeapon).CanOptionChange()) Item(RareWeapon).LevelUpItem();
        TapAll({"Toggle_Inventory", "Item_5", "Button_OptionChange"});
    }
};

TEST_F(Inventory, WearingAndEnchantingAWeaponMakeTheHeroStronger) {
    const auto attack = [] { return StatSystem::Instance().GetStatValue(EStats::ATK); };
    Give({{1, 1}, {2, 1}, {3, 1}, {EnchantStone, 100'000}});
    const BigWrapper bare = attack();
    TapAll({"Toggle_Inventory", "Item_2", "Button_Equip"});
    const BigWrapper armed = attack();
    EXPECT_GT(armed, bare);
    EXPECT_FALSE(IsVisible("Button_Equip"));
    // With 2 worn, neither 1 nor 2 is an improvement and 4 is not owned. Only 3 is better, and it
    // keeps the tab's own dot lit too.
    EXPECT_FALSE(IsLit("INVENTORY_SLOT_001") || IsLit("INVENTORY_SLOT_002") || IsLit("INVENTORY_SLOT_004"));
    EXPECT_TRUE(IsLit("INVENTORY_SLOT_003") && IsLit("INVENTORY"));

    // Leaving the page and coming back selects the worn weapon again, so the enchant button acts
    // on weapon 2.
    TapAll({"Toggle_Armor", "Toggle_Weapon", "Button_Enchant"});
    // A held button goes on enchanting, and five seconds with ample stones reach the top level.
    Hold("Button_UpgradeLevel", 5);
    EXPECT_TRUE(Item(2).IsMaxLevel());
    EXPECT_GT(attack(), armed);
    EXPECT_TRUE(IsVisible("Button_UpgradeGrade_Max"));
}

TEST_F(Inventory, APageKnowsTheBestItemThatIsOwned) {
    Tap("Toggle_Inventory");
    const ItemPage& weapons = *Find("InventoryTabView").GetComponent<InventoryTabView>()->GetPage(EItemTypes::Weapon);
    // With no weapon owned there is no best one, and a constant stands for that.
    EXPECT_EQ(weapons.BestItemKey(), ItemPage::NoItem);
    Give({{2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(weapons.BestItemKey(), 4);
}

TEST_F(Inventory, TheTabKnowsItsShownSlotsAndItsPlaces) {
    Tap("Toggle_Inventory");
    const InventoryTabView& view = *Find("InventoryTabView").GetComponent<InventoryTabView>();
    EXPECT_TRUE(view.HasDisplayedSlots(EItemTypes::Weapon));
    EXPECT_FALSE(view.HasDisplayedSlots(EItemTypes::None));
    const int ringPlaces = static_cast<int>(view.GetPage(EItemTypes::Ring)->EquipSlots.size());
    ASSERT_GT(ringPlaces, 0);
    // Places count from 0, so the number of places is itself the first index outside. That index,
    // a negative one and a kind without places all give null.
    EXPECT_EQ(view.GetEquipSlot(EItemTypes::Ring, 0), view.GetPage(EItemTypes::Ring)->EquipSlots[0]);
    EXPECT_EQ(view.GetEquipSlot(EItemTypes::Ring, ringPlaces), nullptr);
    EXPECT_EQ(view.GetEquipSlot(EItemTypes::Ring, -1), nullptr);
    EXPECT_EQ(view.GetEquipSlot(EItemTypes::Weapon, 0), nullptr);
}

TEST_F(Inventory, TakingARingOffLeavesTheDotsUntilARingIsGainedOrPutOn) {
    OpenEverything();
    Give({{501, 1}, {502, 1}, {503, 1}});
    TapAll({"Toggle_Inventory", "Toggle_Ring", "Item_502", "Button_Equip"});
    // Ring 502 is worn, so 501 and 502 are no gain and 503 still is.
    EXPECT_FALSE(IsLit("INVENTORY_SLOT_501") || IsLit("INVENTORY_SLOT_502"));
    EXPECT_TRUE(IsLit("INVENTORY_SLOT_503"));

    Tap("Worn[0]/Button_Close");
    EXPECT_TRUE(InventorySystem::Instance().GetEquippedKeys(EItemTypes::Ring).empty());
    // With no ring worn both would be a gain, yet taking one off does not judge the dots again, so
    // they stay dark.
    EXPECT_FALSE(IsLit("INVENTORY_SLOT_501") || IsLit("INVENTORY_SLOT_502"));
    // A weapon gained judges only the weapons; a ring gained judges all rings again, now with none worn.
    Give({{1, 1}});
    EXPECT_FALSE(IsLit("INVENTORY_SLOT_501") || IsLit("INVENTORY_SLOT_502"));
    Give({{504, 1}});
    EXPECT_TRUE(IsLit("INVENTORY_SLOT_501") && IsLit("INVENTORY_SLOT_502") && IsLit("INVENTORY_SLOT_504"));
    // So does a ring put on.
    TapAll({"Item_504", "Button_Equip"});
    // With 504 worn, the highest of the owned rings, the others are no gain any more.
    EXPECT_FALSE(IsLit("INVENTORY_SLOT_501") || IsLit("INVENTORY_SLOT_502") || IsLit("INVENTORY_SLOT_504"));
}

// The stat lines of a selected item of a worn kind follow its level, accessories' too, and read as a new selection's.
TEST_F(Inventory, TheSelectedAccessoryShowsTheStatsOfEachNewLevel) {
    OpenEverything();
    Give({{501, 1}, {502, 1}});
    TapAll({"Toggle_Inventory", "Toggle_Ring", "Item_501"});
    const std::string before = TextOf("InventoryTabView/StatsCard");
    // Levelled behind the view's back, so the card can change only by following the item.
    Item(501).LevelUpItem();
    const std::string after = TextOf("InventoryTabView/StatsCard");
    EXPECT_NE(after, before);
    // Choosing another ring and coming back fills the card afresh. The same text shows that the
    // update in place left nothing stale.
    TapAll({"Item_502", "Item_501"});
    EXPECT_EQ(TextOf("InventoryTabView/StatsCard"), after);
}

TEST_F(Inventory, HoldingEnchantWithoutStonesIsRefusedOnce) {
    Give({{12, 1}});
    TapAll({"Toggle_Inventory", "Item_12", "Button_Enchant"});
    // Begun after the popup is open, so the log holds only what the held button causes. One dialog
    // in two seconds means that the first refusal ends the repetition.
    const EventLog<dialog_events::OnRequestShow> dialogs;
    Hold("Button_UpgradeLevel", 2);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(Item(12).Level().Value(), 0);
}

TEST_F(Inventory, AnAccessoryComesOffAtItsPlace) {
    OpenEverything();
    Give({{501, 1}, {502, 1}, {503, 1}});
    TapAll({"Toggle_Inventory", "Toggle_Ring"});
    // Put on in this order, the rings take places 0, 1 and 2.
    for (const char* slot : {"Item_501", "Item_502", "Item_503"}) TapAll({slot, "Button_Equip"});
    Tap("Worn[1]/Button_Close");
    // Closing the middle place takes off 502 and keeps the order of the other two.
    EXPECT_THAT(InventorySystem::Instance().PlayerRings().Items(), ElementsAre(501, 503));
}

TEST_F(Inventory, CombinesTheChosenNumber) {
    Give({{1, 23}});
    // A combine takes 5 copies, so 23 allow 4, and the popup opens on that number. One tap on
    // minus leaves 3, which use 15.
    TapAll({"Toggle_Inventory", "Item_1", "Button_Combine", "Button_Minus01"});
    EXPECT_THAT(TextOf("Current"), HasSubstr("23 (-15)"));
    Tap("CombinePopupView/Button_Combine");
    EXPECT_EQ(Owned(1), 8);
    // The 8 copies left allow one more combine, so the popup already offers +1 on top of the 3
    // just made.
    EXPECT_THAT(TextOf("Next"), HasSubstr("3 (+1)"));
}

TEST_F(Inventory, TheCombinePopupOfALastItemIgnoresOtherItems) {
    TriggerEvent(CombinePopupPresenter::OnRequestOpenItemCombinePopup{12});
    Wait(0.5);
    // The whole text is kept, so a change in any part of the popup would show.
    const std::string shown = TextOf("CombinePopupView");
    Give({{101, 10}});
    Step();
    EXPECT_EQ(TextOf("CombinePopupView"), shown);
}

TEST_F(Inventory, TheCombinePopupOfALastItemCountsItsCopies) {
    Give({{12, 10}});
    TriggerEvent(CombinePopupPresenter::OnRequestOpenItemCombinePopup{12});
    Wait(0.5);
    // Ten copies at 5 a combine make 2, and the counter says so, while the lines below promise no
    // loss and no gain.
    EXPECT_EQ(TextOf("CountControl/Text_CombineCount"), "2");
    EXPECT_EQ(TextOf("CountControl/Text_CountMax"), "2");
    EXPECT_THAT(TextOf("Current"), HasSubstr("(-0)"));
    EXPECT_THAT(TextOf("Next"), HasSubstr("10 (+0)"));
    // Its combines have nowhere to go: the button takes no copies.
    Tap("CombinePopupView/Button_Combine");
    EXPECT_EQ(Owned(12), 10);
}

TEST_F(Inventory, OtherBoxesLeaveTheSelectedItemAlone) {
    Give({{WeaponChest, 3}, {ArmorChest, 1}});
    TapAll({"Toggle_Inventory", "Toggle_RandomBox", "ConsumableItemSlot_20002"});
    const std::string shown = TextOf("InventoryTabView/ItemPanel");
    // The armor chests go from 1 to 9 and then to none, so neither a gain nor the loss of the
    // whole stack may touch the weapon chest's panel.
    Give({{ArmorChest, 8}});
    InventorySystem::Instance().TrySubtractItem(ArmorChest, 9);
    Step();
    EXPECT_EQ(TextOf("InventoryTabView/ItemPanel"), shown);
}

// A page of gear lets its selection go as it closes, and opens on the piece worn, which the preview copies.
TEST_F(Inventory, APageOfGearTakesItsSelectionAlongAndOpensOnThePieceWorn) {
    Give({{2, 1}, {101, 3}});
    // The selected weapon belongs to the page that closes. As no armor is worn, the armor page
    // opens with nothing selected.
    TapAll({"Toggle_Inventory", "Item_2", "Toggle_Armor"});
    EXPECT_TRUE(IsVisible("InventoryTabView/Diselected"));
    EXPECT_FALSE(IsVisible("InventoryTabView/Selected"));
    Tap("Toggle_Weapon");
    EXPECT_FALSE(SlotAt("Item_2").IsSelect());
    EXPECT_TRUE(IsVisible("InventoryTabView/Diselected"));

    // Now a piece is worn, so leaving the page and coming back has to select it without a tap.
    TapAll({"Toggle_Armor", "Item_101", "Button_Equip", "Toggle_Weapon", "Toggle_Armor"});
    EXPECT_TRUE(SlotAt("Item_101").IsSelect());
    const InventoryItemSlot& preview = SlotAt("InventoryTabView/Preview");
    EXPECT_EQ(preview.ItemKey(), 101);
    EXPECT_TRUE(preview.Equipment->IsActive());
    EXPECT_EQ(TextOf("InventoryTabView/Preview/Text_Count"), TextOf("Item_101/Text_Count"));
}

TEST_F(Inventory, OpenAllTakesABatchASecondUntilCancelled) {
    Give({{WeaponChest, 95}, {ArmorChest, 50}});
    TapAll({"Toggle_Inventory", "Toggle_RandomBox", "ConsumableItemSlot_20002", "Button_UseAll"});
    Wait(1.5);
    // A batch is 40 boxes. Two batches fit into 1.5 seconds: 95 - 80 = 15.
    EXPECT_EQ(Owned(WeaponChest), 15);
    Wait(2);
    Tap("UniversalRewardResultTabView/Button_Cancel");
    Wait(3);
    EXPECT_EQ(Owned(WeaponChest), 0);
    // The third batch takes the last 15 weapon chests and the fourth 40 of the 50 armor chests.
    // The cancel comes before a fifth, so 10 remain even after three more seconds.
    EXPECT_EQ(Owned(ArmorChest), 10);
    EXPECT_FALSE(IsVisible("ConsumableItemSlot_20002"));
}

// Once every box is open the popup's button no longer offers to stop anything; the next opening offers it again.
TEST_F(Inventory, OpenAllEndsWithAButtonThatSaysItIsDone) {
    constexpr char Button[] = "UniversalRewardResultTabView/Button_Cancel";
    TapAll({"Toggle_Inventory", "Toggle_RandomBox"});
    // The second round shows that the button's text is set back when a new opening starts, not
    // left at the end of the last one.
    for (int round = 0; round < 2; ++round) {
        // 45 boxes need two batches, 40 and 5, so half a second in there is still something to
        // stop.
        Give({{WeaponChest, 45}});
        TapAll({"ConsumableItemSlot_20002", "Button_UseAll"});
        Wait(0.5);
        EXPECT_EQ(TextOf(Button), "Stop");
        Wait(2);
        EXPECT_EQ(Owned(WeaponChest), 0);
        EXPECT_EQ(TextOf(Button), "Done");
        Tap(Button);
        EXPECT_FALSE(IsVisible("UniversalRewardResultTabView"));
    }
}

TEST_F(Inventory, TheBoxPopupRefillsAndClosesWithTheLastBox) {
    Give({{WeaponChest, 100}});
    TapAll({"Toggle_Inventory", "Toggle_RandomBox", "ConsumableItemSlot_20002", "Button_Use",
            "BoxUsePopupView/Button_Use"});
    Tap("UniversalRewardResultTabView/Button_Close");
    // One use takes a batch of 40 from the 100 and leaves the box popup open behind the result.
    EXPECT_EQ(Owned(WeaponChest), 60);
    // The automatic use goes on by itself: 40, then the last 20, after which the popup has no box
    // left and closes.
    Tap("Button_UseAuto");
    WaitUntilGone("BoxUsePopupView", 3);
    EXPECT_EQ(Owned(WeaponChest), 0);
    EXPECT_EQ(TextOf("UniversalRewardResultTabView/Button_Cancel"), "Done");
    EXPECT_FALSE(IsLit("INVENTORY_CONSUMABLE"));
}

TEST_F(Inventory, TheBonusLineCountsTheOptionsAboveLegendThatItShows) {
    const auto& options = Table<StatOptionDataTable>().Fields;
    // Gives the key of the first option of a grade. The table must hold one, as the result is
    // dereferenced unchecked.
    const auto keyOf = [&options](EGrade grade) {
        return std::ranges::find_if(options, [grade](const auto& entry) { return entry.second.Grade == grade; })->first;
    };
    // Looks the label up at each call, because the popup closes and opens again between the cases.
    const auto bonus = [this] { return Find("RandomOptionView/Bonus/Text_Stat").GetComponent<Label>(); };
    Give({{RareWeapon, 1}, {SmeltingStone, 10'000}});
    BaseItem& weapon = Item(RareWeapon);
    while (!weapon.IsMaxLevel()) weapon.LevelUpItem();

    // The grade put into slots 0 to 3, whether the options are re-rolled once, and whether the
    // bonus line should then be white.
    struct Case {
        EGrade FirstFour;
        bool IsRerolled;
        bool IsWhite;
    };
    // Held options keep their place but are not counted after a re-roll: only the fifth, just drawn, is.
    for (const auto [firstFour, isRerolled, isWhite] :
         {Case{EGrade::God, false, true}, Case{EGrade::Legend, false, false}, Case{EGrade::God, true, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(firstFour) << (isRerolled ? " rerolled" : ""));
        for (int slot = 0; slot < 4; ++slot) weapon.SwitchStatOption(slot, keyOf(firstFour));
        // The fifth is always Normal, so before a re-roll the first four alone decide. God is
        // above Legend and counts; Legend itself does not.
        weapon.SwitchStatOption(4, keyOf(EGrade::Normal));
        // Only the first case has to open the tab; closing the popup leaves the weapon selected
        // for the next.
        if (!IsVisible("Button_OptionChange")) TapAll({"Toggle_Inventory", "Item_5"});
        Tap("Button_OptionChange");
        if (isRerolled) Tap("RandomOptionView/Button_Change");
        EXPECT_EQ(bonus()->Tint() == Colors::White, isWhite);
        EXPECT_THAT(bonus()->PlainText(), testing::MatchesRegex("\\+ [0-9.]+ %"));
        Back();
        WaitUntilGone("RandomOptionView");
    }
}

TEST_F(Inventory, TheStopGradeRunsFromLegendToGod) {
    OpenOptionsOfRareWeapon();
    const auto grade = [this] { return Find("RandomOptionView/StopGrade/Text_Grade").GetComponent<Label>()->Text(); };
    const std::string legend = grade();
    // One step leads from Legend to God, so the second tap has to stop at the end. If the choice
    // went round, it would be back at Legend. The same holds on the way down.
    TapAll({"StopGrade/Button_Right", "StopGrade/Button_Right"});
    const std::string god = grade();
    EXPECT_NE(god, legend);
    TapAll({"StopGrade/Button_Left", "StopGrade/Button_Left"});
    EXPECT_EQ(grade(), legend);
    Tap("StopGrade/Button_Right");
    EXPECT_EQ(grade(), god);
}

TEST_F(Inventory, TheAutomaticRerollStopsAtItsGrade) {
    OpenOptionsOfRareWeapon();
    Tap("RandomOptionView/Button_Auto");
    // How many rolls it takes is a matter of luck, so the limit is generous. The stop button
    // disappears when the run ends.
    WaitUntilGone("Button_Stop", 300);
    // The stop grade was left where the popup starts, at Legend, so anything from there up may end
    // the run.
    EXPECT_GE(Row<StatOptionDataTable>(Item(RareWeapon).StatOptions().at(0)).Grade, EGrade::Legend);
}

TEST_F(Inventory, TheAutomaticRerollEndsWithThePopupOrWithNothingToRoll) {
    // No option reaches the stop grade, so no run ends by luck.
    auto options = Table<StatOptionDataTable>().Fields;
    for (auto& [key, option] : options) option.Grade = EGrade::Normal;
    // The changed copy has to be in place before the weapon gets its options and the popup opens.
    DatabaseManager::Instance().Substitute<StatOptionDataTable>(options);
    OpenOptionsOfRareWeapon();
    // The hold comes last: it leaves nothing to roll, and it would stay on for any ending tried
    // after it.
    for (const char* ending : {"Button_Stop", "RandomOptionView/Button_Close", "Toggle_Hold"}) {
        // Closing the popup is one of the endings, so it may have to be opened again; the stop
        // button leaves it open.
        if (!IsVisible("RandomOptionView")) Tap("Button_OptionChange");
        Tap("RandomOptionView/Button_Auto");
        ASSERT_TRUE(IsVisible("Button_Stop"));
        Tap(ending);
        const BigWrapper stones = Owned(SmeltingStone);
        Wait(2);
        // The stock may grow in the meantime but must not shrink, as a run still going would pay
        // for its rolls in stones.
        EXPECT_GE(Owned(SmeltingStone), stones) << ending;
        EXPECT_FALSE(IsVisible("Button_Stop"));
    }
}

TEST_F(Inventory, ThePetDeckTakesEffectWhenTheTabCloses) {
    OpenEverything();
    Tap("Toggle_Pets");
    // Six pets for five places: 10000 to 10004 fill the deck, and 10005 finds it full.
    for (int key = 10000; key <= 10005; ++key) {
        Give({{key, 1}});
        TapAll({"Item_" + std::to_string(key), "Button_Equip"});
    }
    // Emptying the first place leaves 10001 to 10004. Pet 10005 is still selected from the loop,
    // so this tap lets it go and its equip button hides.
    TapAll({"Place[0]/Button_UnEquip", "Item_10005"});
    EXPECT_FALSE(IsVisible("Button_Equip"));
    // Until the tab closes the changes are only a draft, so the confirmed deck is still empty.
    EXPECT_EQ(PetSystem::Instance().ConfirmedPetDeck().Count(), 0);
    Back();
    EXPECT_THAT(PetSystem::Instance().ConfirmedPetDeck().Items(), ElementsAre(10001, 10002, 10003, 10004));
}

// While a pet is selected its header follows its slot; a second tap lets it go.
TEST_F(Inventory, TheSelectedPetFollowsItsSlotUntilASecondTap) {
    OpenEverything();
    Give({{10000, 1}, {10001, 3}});
    TapAll({"Toggle_Pets", "Item_10000", "Item_10001"});
    // Selecting a second pet must let the first one go, since the panel shows one at a time.
    EXPECT_FALSE(SlotAt("Item_10000").IsSelect());
    EXPECT_TRUE(SlotAt("Item_10001").IsSelect());
    const std::string before = TextOf("PetTapView/Preview/Text_Count");
    Give({{10001, 2}});
    EXPECT_NE(TextOf("PetTapView/Preview/Text_Count"), before);
    // The header has to match the slot, not merely differ from what it showed before.
    EXPECT_EQ(TextOf("PetTapView/Preview/Text_Count"), TextOf("Item_10001/Text_Count"));

    Tap("Item_10001");
    EXPECT_FALSE(SlotAt("Item_10001").IsSelect());
    EXPECT_TRUE(IsVisible("PetTapView/Diselected"));
    EXPECT_FALSE(IsVisible("PetTapView/Selected"));
}

// A pet picked from the deck takes the panel's stats along: the pet selected before it no longer writes them. As with a
// tap in the list, the selection ends when the slot selected before goes out of sight.
TEST_F(Inventory, APetPickedFromTheDeckLeavesThePetBeforeItBehind) {
    OpenEverything();
    Give({{10000, 5}, {10001, 5}});
    // Put into the deck before the tab opens, so that its first place already holds this pet.
    PetSystem::Instance().EquipPet(10001);
    TapAll({"Toggle_Pets", "Item_10000", "Deck/Place[0]/Pet"});
    ASSERT_TRUE(SlotAt("Item_10001").IsSelect());
    const std::string shown = TextOf("PetTapView/StatsCard");
    BaseItem& before = Item(10000);
    const int level = before.Level().Value().ToI32();
    before.LevelUpItem();
    // Makes sure that the level really rose; otherwise an unchanged card would prove nothing.
    ASSERT_EQ(before.Level().Value().ToI32(), level + 1);
    EXPECT_EQ(TextOf("PetTapView/StatsCard"), shown);

    EXPECT_FALSE(SlotAt("Item_10000").IsSelect());
    Find("Item_10000").Hide();
    EXPECT_FALSE(SlotAt("Item_10001").IsSelect());
    EXPECT_TRUE(IsVisible("PetTapView/Diselected"));
}

TEST_F(Inventory, ThePetDeckSurvivesASceneChangeUnderTheOpenTab) {
    OpenEverything();
    Give({{10000, 1}});
    TapAll({"Toggle_Pets", "Item_10000", "Button_Equip"});
    // The dungeon is started with the tab still open, so no closing by the player has confirmed
    // the deck. Leaving the scene has to do that.
    TriggerEvent(dungeon_events::OnRequestStartDungeon{200001});
    WaitUntil([] { return Scenes::ActiveName().starts_with("Dungeon") && StartupState::IsLoadCompleted(); }, "dungeon");
    EXPECT_THAT(PetSystem::Instance().ConfirmedPetDeck().Items(), ElementsAre(10000));
}

// The top level needs nothing more: its bar stands full and reads the total, where the slider alone would clamp it
// to the previous need and draw it empty.
TEST_F(Inventory, ACollectionAtItsTopLevelShowsAFullBarAndItsTotal) {
    OpenEverything();
    // Takes each item of a kind to its top level and returns the sum of those levels, which is the
    // total that the bar should read.
    const auto raiseAll = [](EItemTypes type) {
        int total = 0;
        for (BaseItem* item : InventorySystem::Instance().GetItemList(type)) {
            Give({{item->Key(), 1}});
            while (!item->IsMaxLevel()) item->LevelUpItem();
            Give({{item->Key(), 1}});  // which, as an upgrade would, has the collection count the levels
            total += item->Peek().MaxLv;
        }
        return total;
    };
    // Gives the filled part of a page's bar together with its text, so one comparison covers both.
    const auto bar = [this](std::string_view page) {
        const std::string path = std::string(page) + "/Bonus/Slider";
        return std::pair{Find(path).RequireComponent<Slider>().NormalizedValue(), TextOf(path + "/Text")};
    };

    const int weapons = raiseAll(EItemTypes::Weapon);
    const int pets = raiseAll(EItemTypes::Pet);
    // Without this, a full bar could simply mean that some lower step had just been reached.
    ASSERT_TRUE(
        ItemLevelBuffSystem::IsLastLevel(ItemLevelBuffSystem::Instance().BuffLevels(EItemTypes::Weapon).Value()));
    Tap("Toggle_Inventory");
    EXPECT_EQ(bar("InventoryTabView/Page_Weapon"), std::pair(1.f, fmt::format("Total levels {}/MAX", weapons)));
    Tap("Toggle_Armor");
    // No armor was given, so its page shows the ordinary case: an empty bar with the next need in
    // place of MAX.
    EXPECT_EQ(bar("InventoryTabView/Page_Armor"), std::pair(0.f, std::string("Total levels 0/30")));
    Back();
    Tap("Toggle_Pets");
    EXPECT_EQ(bar("PetTapView/Page_Pet"), std::pair(1.f, fmt::format("Total levels {}/MAX", pets)));
}

// A necklace of eleven levels, which raises all of them with its own copies.
class ShortNecklace : public Journey {
protected:
    static constexpr int Necklace = 401;

    ShortNecklace()
        : Journey({.OnLaunch = [] {
              // Works on a copy of the rows and swaps it in during the launch hook, so the game
              // started in the constructor's body already sees the short necklace.
              auto rows = Table<ItemDataTable>().Fields;
              rows.at(Necklace).MaxLv = 11;
              DatabaseManager::Instance().Substitute<ItemDataTable>(rows);
          }}) {
        StartGame(*this);
    }
};

TEST_F(ShortNecklace, AtItsTopLevelTheGradeButtonStaysAndSaysSo) {
    TriggerEvent(InventorySystem::OnRequestAddItem{Necklace, 1, "test"});
    BaseItem& necklace = InventorySystem::Instance().GetItem(Necklace);
    while (!necklace.IsMaxLevel()) necklace.LevelUpItem();
    ASSERT_EQ(necklace.Level().Value().ToI32(), 11);
    // Being at the top and being past the gate of promotion are separate states. With 11 levels
    // the necklace has the first without the second.
    ASSERT_FALSE(necklace.IsOverEncahnt());

    TriggerEvent(
        UpgradePopupPresneter::OnRequestOpenUpgradePopup{Necklace, UpgradePopupPresneter::EUpgradeType::Grade});
    Wait(0.5);
    // The sign for the end of promotion must not replace the button here, so the tap reaches it
    // and is answered by a dialog instead of a level.
    EXPECT_FALSE(IsVisible("Button_UpgradeGrade_Max"));
    Tap("Button_UpgradeGrade");
    WaitFor("WindowOkNoView");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("maximum level"));
    EXPECT_EQ(necklace.Level().Value().ToI32(), 11);
}

// A necklace whose first gate asks for an item that the game does not know, and for enchant stones.
class GatedNecklace : public Journey {
protected:
    static constexpr int Necklace = 401;
    static constexpr int Unlisted = 999'999;

    GatedNecklace()
        : Journey({.OnLaunch = [] {
              auto rows = Table<ItemDataTable>().Fields;
              // The gate stands at level 1 and asks for one of the unlisted item and two enchant
              // stones, in that order.
              rows.at(Necklace).LevelUpLocks = {{1, {{Unlisted, 1}, {EnchantStone, 2}}}};
              DatabaseManager::Instance().Substitute<ItemDataTable>(rows);
          }}) {
        StartGame(*this);
    }

    // The item key of each shown material slot, 0 for a hidden one.
    std::vector<int> Materials(UpgradePopupPresneter::EUpgradeType mode) {
        // Opens the popup in the given mode and closes it again, so the next call starts from a
        // closed one.
        TriggerEvent(UpgradePopupPresneter::OnRequestOpenUpgradePopup{Necklace, mode});
        Wait(0.5);
        std::vector<int> keys;
        // A slot can be in use and still have its object hidden. Reporting 0 for it keeps the
        // later materials at their true index.
        for (const InventoryItemSlot* slot : Scenes::FindFirst<UpgradePopupView>()->NeedItemSlots.Shown()) {
            keys.push_back(slot->Object().IsActive() ? slot->ItemKey() : 0);
        }
        Back();
        Wait(0.5);
        return keys;
    }
};

// Own copies first, then origin stones, then the gate; a material without a record keeps its place, hidden.
TEST_F(GatedNecklace, MaterialIGoesIntoSlotI) {
    using enum UpgradePopupPresneter::EUpgradeType;
    TriggerEvent(InventorySystem::OnRequestAddItem{Necklace, 1, "test"});
    BaseItem& necklace = InventorySystem::Instance().GetItem(Necklace);
    while (necklace.Level().Value() < 1) necklace.LevelUpItem();
    // At the gate a promotion asks for a copy of the necklace and then the gate's two items. The 0
    // in the middle is the unlisted one.
    EXPECT_THAT(Materials(Grade), ElementsAre(Necklace, 0, EnchantStone));

    while (!necklace.IsOverEncahnt()) necklace.LevelUpItem();
    // Transcending puts origin stones second, which moves both of the gate's items one slot on.
    EXPECT_THAT(Materials(BigLevel), ElementsAre(Necklace, OriginStone, 0, EnchantStone));
}

// Promotion ends at half the levels, where transcending goes on; only the true top says MAX.
TEST_F(Inventory, TheEndOfPromotionPointsOnAndMaxIsTheTop) {
    constexpr int Ring = 501;
    constexpr char Sign[] = "UpgradePopupView/Button_UpgradeGrade_Max";
    Give({{Ring, 1}});
    BaseItem& ring = Item(Ring);
    // A ring of 11 levels or fewer would reach its top no later than the end of promotion, and the
    // first text could not appear.
    ASSERT_GT(ring.Peek().MaxLv, 11);
    // Opens the popup in a mode, checks that the sign stands there, and returns its text with the
    // popup closed again.
    const auto open = [&](UpgradePopupPresneter::EUpgradeType mode) {
        TriggerEvent(UpgradePopupPresneter::OnRequestOpenUpgradePopup{Ring, mode});
        Wait(0.5);
        EXPECT_TRUE(IsVisible(Sign));
        const std::string text = TextOf(Sign);
        Back();
        Wait(0.5);
        return text;
    };
    while (!ring.IsOverEncahnt()) ring.LevelUpItem();
    // Promotion is over but levels remain, so the same sign points to the next mode instead of
    // saying MAX.
    EXPECT_EQ(open(UpgradePopupPresneter::EUpgradeType::Grade), "Promoted · Transcend next");
    while (!ring.IsMaxLevel()) ring.LevelUpItem();
    // At the true top both modes have to agree.
    EXPECT_EQ(open(UpgradePopupPresneter::EUpgradeType::Grade), "MAX");
    EXPECT_EQ(open(UpgradePopupPresneter::EUpgradeType::BigLevel), "MAX");
}

}  // namespace
}  // namespace lf::playtest
