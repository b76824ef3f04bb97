/*
 * Runs inventory requests against item rows with known numbers, then checks the stock, levels,
 * worn gear and hero stats that result. Row edits come before StartScene, so that the scene starts
 * on the edited numbers. A test then gives items, acts by event or by direct call, and steps the
 * engine where it has to wait for the outcome. Heard gathers the events raised while it lives, and
 * a RestartGame between two checks shows what was saved and not merely held in memory.
 */
#include "contracts/dialog_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_keys.h"
#include "contracts/system_message.h"
#include "data/tables/config_table.h"
#include "engine/core/scope.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace item_keys;
using testing::ElementsAre;
using Inv = InventorySystem;

// The tests rely on these two being neighbours: combining Daggers yields Swords, and combining
// Swords yields the key after them.
constexpr int Dagger = FirstWeapon;
constexpr int Sword = FirstWeapon + 1;
constexpr int Helmet = 201;
constexpr int Ring = 501;
constexpr int Box = 20002;

// Parses the expected number from text, because a double literal such as 100.009999 would already
// be rounded before it reached BigWrapper.
BigWrapper Exactly(const char* text) { return BigWrapper::Parse(text); }

class InventoryTest : public GrowthFixture {
protected:
    // Gives the three items the same simple numbers. Attack is 100 plus 10 a level, so level 2
    // gives 120. The exponent of 11000 raises the stone price by a tenth each level: 100, 110,
    // 121. Three copies make one combination, and it succeeds with a Combine_Per of 1'000'000,
    // while the tests set 0 to make it fail.
    InventoryTest() {
        for (int key : {Dagger, Sword, Helmet}) {
            EditRow<ItemDataTable>(key, [](ItemDataField& row) {
                row.ATK = 100;
                row.LevelUp_Stat_ATK = 10;
                row.MaxLv = 3;
                row.Base_EnchantStone = 100;
                row.ExponentValue_EnchantStone = 11000;
                row.Combine_Cnt = 3;
                row.Combine_Per = 1'000'000;
            });
        }
    }

    // The event returns nothing, so a refusal shows only in a level and a stock that stay as they
    // were.
    static void Enchant(int key) { TriggerEvent(Inv::OnRequestEnchantItem{Item(key).ItemType(), key}); }
    static void Combine(int key, int count) { TriggerEvent(Inv::OnRequestCombineItem{EItemTypes::Weapon, key, count}); }
    // The one-second step lets the bulk combine finish before the caller reads the stock.
    void CombineAll(int selected) {
        TriggerEvent(Inv::OnRequestCombineItemAll{EItemTypes::Weapon, selected});
        engine->StepFor(1);
    }
};

TEST_F(InventoryTest, AGrantAddsEachPairAndIsAnnouncedOnce) {
    StartScene();
    const BigWrapper start = Table<ConfigDataTable>().Get("Base_Gold");
    EXPECT_EQ(Held(Gold), start);
    Heard<Inv::OnAddedItem> added;

    // Gold stands in the list twice and must add up to 501, while -7 is a key without an item. The
    // announcement still carries the whole list as it was requested.
    const ItemCounts items{{Gold, 500}, {-7, 1}, {Gold, 1}, {Dagger, 1}};
    TriggerEvent(Inv::OnRequestAddItem{items, "test"});

    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].DrawingItems, items);
    // One more than is held is refused and takes nothing, or the removal of the exact amount below
    // would fail.
    EXPECT_FALSE(Inventory().RemoveItems(Gold, start + 502, "test"));
    EXPECT_FALSE(Inventory().RemoveItems(Gold, -1, "test"));
    EXPECT_TRUE(Inventory().RemoveItems(Gold, start + 501, "test"));
    EXPECT_TRUE(Inventory().TrySubtractItem(Dagger, 1));
    RestartGame();
    // A stock spent down to zero must stay at zero: the starting gold from Base_Gold is not handed
    // out again on the next start.
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_TRUE(Item(Dagger).CanUse().Value()) << "an item stays owned when its last copy is spent";
    EXPECT_FALSE(Item(Sword).CanUse().Value());
}

TEST_F(InventoryTest, NeighboursEndWithTheType) {
    StartScene();
    const int last = Inventory().GetItemList(EItemTypes::Weapon).back()->Key();
    EXPECT_EQ(Inventory().SafeGetNextInventoryItem(Dagger), &Item(Sword));
    EXPECT_EQ(Inventory().GetPrevInventoryItem(Sword), &Item(Dagger));
    EXPECT_EQ(Inventory().SafeGetPrevInventoryItem(Dagger), nullptr);
    EXPECT_EQ(Inventory().GetNextInventoryItem(-7), nullptr);
    const auto weapons = Inventory().SafeGetItemList(EItemTypes::Weapon);
    ASSERT_TRUE(weapons);
    EXPECT_EQ(*weapons, Inventory().GetItemList(EItemTypes::Weapon));
    // The search for a neighbour stops at the last weapon and does not run on into the items of
    // another type.
    EXPECT_EQ(Inventory().SafeGetNextInventoryItem(last), nullptr);
    EXPECT_TRUE(Inventory().IsLastItem(last));
    EXPECT_FALSE(Inventory().IsFirstItem(-7));
}

TEST_F(InventoryTest, EachCarriedStatReadsItsOwnPairOfColumns) {
    using F = ItemDataField;
    struct Case {
        EStats stat;
        // Pointers to members let one loop compare every property with its own two columns,
        // without a test for each stat.
        BigWrapper (BaseItem::*calced)() const;
        int F::* base;
        int F::* perLevel;
    };
    const Case cases[] = {
        {EStats::ATK, &BaseItem::CalcedAtk, &F::ATK, &F::LevelUp_Stat_ATK},
        {EStats::ATKAdd, &BaseItem::CalcedAtkAdd, &F::ATKAdd, &F::LevelUp_Stat_ATKAdd},
        {EStats::DEF, &BaseItem::CalcedDef, &F::DEF, &F::LevelUp_DEF},
        {EStats::DEFAdd, &BaseItem::CalcedDefAdd, &F::DEFAdd, &F::LevelUp_DEFAdd},
        {EStats::Penetration, &BaseItem::CalcedPenetration, &F::Penetration, &F::LevelUp_Penetration},
        {EStats::HP, &BaseItem::CalcedHp, &F::HP, &F::LevelUp_HP},
        {EStats::HPAdd, &BaseItem::CalcedHpAdd, &F::HPAdd, &F::LevelUp_HPAdd},
        {EStats::Hit, &BaseItem::CalcedHit, &F::Hit, &F::LevelUp_Hit},
        {EStats::ATKAddAccessorie, &BaseItem::CalcedAtkAddAccessorie, &F::ATKAddAccessorie, &F::LevelUp_ATKAccessorie},
        {EStats::DEFAddAccessorie, &BaseItem::CalcedDefAddAccessorie, &F::DEFAddAccessorie,
         &F::LevelUp_DEFAddAccessorie},
        {EStats::HPAddAccessorie, &BaseItem::CalcedHpAddAccessorie, &F::HPAddAccessorie, &F::LevelUp_HPAddAccessorie},
        {EStats::ATKAddPet, &BaseItem::CalcedATKAddPet, &F::ATKAddPet, &F::LevelUp_ATKAddPet},
        {EStats::DEFAddPet, &BaseItem::CalcedDEFAddPet, &F::DEFAddPet, &F::LevelUp_DEFAddPet},
    };
    // Every column a different number, so that a property that reads another's column shows.
    EditRow<ItemDataTable>(Helmet, [&](F& row) {
        // The counter goes up in the first assignment and is reused in the second, so the order
        // matters. The third case, DEF, gets a base of 3000 and 3 per level.
        for (int n = 0; const Case& each : cases) {
            row.*each.base = 1000 * ++n;
            row.*each.perLevel = n;
        }
    });
    StartScene();
    Give(EnchantStone, 1000);
    Enchant(Helmet);
    Enchant(Helmet);
    ASSERT_EQ(Item(Helmet).Level().Value(), 2);
    for (int n = 0; const Case& each : cases) {
        ++n;
        SCOPED_TRACE(ToText(each.stat));
        // At level 2 the DEF case must give 3000 + 2 * 3 = 3006. The call with an explicit 7
        // ignores the item's own level and gives 3021.
        EXPECT_EQ((Item(Helmet).*each.calced)(), 1000 * n + 2 * n);
        EXPECT_EQ(Item(Helmet).CalcedStat(each.stat), (Item(Helmet).*each.calced)());
        EXPECT_EQ(Item(Helmet).CalcedStat(each.stat, 7), 1000 * n + 7 * n);
    }
}

TEST_F(InventoryTest, StatsCarryTheCollectionMultiplierWithItsFloatResidue) {
    EditRow<ItemLevelBuffDataTable>(1, [](auto& row) { row.Needs_Level = 1, row.Multiply_Stat = 0; });
    EditRow<ItemLevelBuffDataTable>(2, [](auto& row) { row.Multiply_Stat = 500; });
    StartScene();
    // The weapon carries the multiplier and the helmet does not. The digits are compared exactly,
    // residue included, so a change in the order or type of the arithmetic would show here.
    EXPECT_EQ(Item(Dagger).GetStatValue(EStats::ATK), Exactly("100.009999"));
    EXPECT_EQ(Item(Helmet).GetStatValue(EStats::ATK), 100);
    EXPECT_EQ(Item(Dagger).GetStat(EStats::Miss), std::nullopt);

    Give(EnchantStone, 100);
    Enchant(Sword);
    // Enchanting the Sword raises the Dagger as well, because the multiplier belongs to the
    // collection. The 500 stands for five percent, and 100 * 1.05 comes out just under 105.
    EXPECT_EQ(Item(Dagger).GetStatValue(EStats::ATK), Exactly("104.999999"));
}

TEST_F(InventoryTest, OnlyWhatIsWornCounts) {
    StartScene();
    const BigWrapper bare = Bonus(EStats::ATK);
    Inventory().EquipItem(Item(Dagger));
    Inventory().EquipItem(Item(Sword));
    EXPECT_EQ(Bonus(EStats::ATK), bare + Item(Sword).GetStatValue(EStats::ATK));
    // The repeated Ring takes one place, the next two fill the list of three, and Ring + 3 is
    // turned away.
    for (int key : {Ring, Ring, Ring + 1, Ring + 2, Ring + 3}) Inventory().EquipItem(Item(key));
    {
        Heard<Inv::OnItemEquipped> equipped;
        Inventory().EquipItem(Ring + 3);
        EXPECT_TRUE(equipped.empty()) << "a ring that finds the list full is not worn";
    }
    Inventory().UnequipItem(Ring + 1);

    RestartGame();
    // The weapon comes first, then three empty slots as 0, then the rings. The list closes up when
    // the middle ring is taken off, and it keeps its order through the restart.
    EXPECT_THAT(Inventory().GetEquippedKeys(), ElementsAre(Sword, 0, 0, 0, Ring, Ring + 2));
    EXPECT_EQ(Bonus(EStats::ATK), bare + Item(Sword).GetStatValue(EStats::ATK));
    Inventory().UnequipItem(Dagger);
    EXPECT_EQ(Inventory().PlayerWeapon().Value(), Sword) << "only the worn weapon leaves the slot";
    EXPECT_EQ(Bonus(EStats::ATK), bare + Item(Sword).GetStatValue(EStats::ATK));
    Inventory().UnequipItem(Sword);
    EXPECT_EQ(Bonus(EStats::ATK), bare);
}

TEST_F(InventoryTest, AWornKeyWithoutARecordDoesNotHoldUpTheNewItem) {
    // The key is saved before the scene starts, so the inventory loads 999 as the worn helmet.
    // Putting on a real one has to replace it although there is no item to take off.
    SaveManager::TrySet(save_keys::PlayerHelmet, 999);
    StartScene();
    const BigWrapper bare = Bonus(EStats::ATK);
    Inventory().EquipItem(Item(Helmet));
    EXPECT_EQ(Bonus(EStats::ATK), bare + 100);
}

TEST_F(InventoryTest, OptionsAreStoredAndFourHighOnesEarnTheBonus) {
    // The item's bonus is on Miss and the option's own stat is Hit, so a change in Miss can come
    // only from the bonus.
    EditRow<ItemDataTable>(Helmet, [](auto& row) { row.OptionHaveStat_Type = EStats::Miss, row.OptionHave_Stat = 7; });
    EditRow<StatOptionDataTable>(1, [](auto& row) { row.Grade = EGrade::Legend, row.StatType = EStats::Hit; });
    StartScene();
    const BigWrapper bare = Bonus(EStats::Miss);
    for (int slot : {0, 1, 2}) Item(Helmet).SwitchStatOption(slot, 1);
    Inventory().EquipItem(Helmet);
    EXPECT_EQ(Bonus(EStats::Miss), bare);

    // Three Legend options earn nothing, and the fourth brings the 7. The restart makes the bonus
    // depend on the saved options and the saved helmet together.
    Item(Helmet).SwitchStatOption(3, 1);
    RestartGame();
    EXPECT_EQ(Bonus(EStats::Miss), bare + 7);
    Inventory().UnequipItem(Helmet);
    EXPECT_EQ(Bonus(EStats::Miss), bare);
}

TEST_F(InventoryTest, EnchantingPaysEachLevelAndRefusesWhenShortOrAtTheCap) {
    StartScene();
    const BigWrapper bare = Bonus(EStats::ATK);
    Inventory().EquipItem(Helmet);
    // This pays for two levels and leaves 120, one stone short of the third price of 121. The
    // refused attempt must leave those 120 in place.
    Give(EnchantStone, 100 + 110 + 120);
    for (int i = 0; i < 3; ++i) Enchant(Helmet);
    EXPECT_EQ(Held(EnchantStone), 120) << "the third level costs 121";
    EXPECT_EQ(Bonus(EStats::ATK), bare + 120);

    // The stock is now 1121. The third level takes 121, and the attempt beyond MaxLv 3 takes
    // nothing, which leaves 1000.
    Give(EnchantStone, 1001);
    for (int i = 0; i < 2; ++i) Enchant(Helmet);
    EXPECT_EQ(Item(Helmet).Level().Value(), 3);
    EXPECT_EQ(Held(EnchantStone), 1000);

    Enchant(Sword);
    EXPECT_EQ(Bonus(EStats::ATK), bare + 130) << "the sword is not worn";
}

TEST_F(InventoryTest, AGateTakesAllOfItsPriceOrNothing) {
    EditRow<ItemDataTable>(Dagger, [](ItemDataField& row) {
        // The first gate stands at level 1 and asks for Diamond twice, so its price is 10 in total
        // and 9 must not pass. The pair of zeros asks for nothing.
        row.LevelUpLocks = {{1, {{Diamond, 5}, {Diamond, 5}, {0, 0}}}, {3, {{Diamond, 1}, {}, {}}}};
    });
    StartScene();
    EXPECT_TRUE(Inventory().CanUnlock(Item(Dagger), 1)) << "below the gate";
    Item(Dagger).LevelUpItem();
    Give(Diamond, 9);
    EXPECT_FALSE(Inventory().CanUnlock(Item(Dagger), 1));
    EXPECT_EQ(Held(Diamond), 9);

    Give(Diamond, 1);
    // Despite its name, CanUnlock pays the price when it returns true at a gate, and raises the
    // lock level. Calling it is therefore not a mere query.
    EXPECT_TRUE(Inventory().CanUnlock(Item(Dagger), 1));
    EXPECT_EQ(Held(Diamond), 0);
    EXPECT_EQ(Item(Dagger).LockLevel().Value(), 2);
    EXPECT_FALSE(Inventory().IsUnLock(Dagger));
}

TEST_F(InventoryTest, CombiningUsesUpCopiesWhateverTheOutcome) {
    EditRow<ItemDataTable>(Sword, [](auto& row) { row.Combine_Per = 0; });
    StartScene();
    Heard<Inv::OnRequestCombineSuccessFx> effects;
    Give(Dagger, 16);
    // Six combinations would need 18 copies of the 16 held, and zero or a negative count is no
    // request at all.
    for (int refused : {6, 0, -1}) Combine(Dagger, refused);
    EXPECT_EQ(Held(Dagger), 16);

    // Five combinations use 15 Daggers and make 5 Swords. The Sword's own row decides the next
    // step, so that one fails and still uses up 3, leaving 2.
    Combine(Dagger, 5);
    Combine(Sword, 1);
    EXPECT_THAT((std::vector{Held(Dagger), Held(Sword), Held(Sword + 1)}), ElementsAre(1, 2, 0));
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(effects[0].Result);
    EXPECT_FALSE(effects[1].Result);
}

TEST_F(InventoryTest, HugeStocksCombineAndRowsWithoutACountDoNot) {
    EditRow<ItemDataTable>(Sword, [](auto& row) { row.Combine_Cnt = 0; });
    StartScene();
    // The stock is beyond 32 bits on purpose. After one combination, 5'999'999'998 Daggers make
    // 1'999'999'999 more Swords with 1 left over. With a Combine_Cnt of 0 the Swords go no
    // further.
    Give(Dagger, 6'000'000'001);
    Combine(Dagger, 1);
    EXPECT_EQ(Held(Dagger), 5'999'999'998);
    CombineAll(Dagger);
    EXPECT_EQ(Held(Dagger), 1);
    EXPECT_EQ(Held(Sword), 2'000'000'000);
}

TEST_F(InventoryTest, ABulkCombineCascadesUpToLegend) {
    StartScene();
    Heard<OnRequestShowMessage> messages;
    Heard<dialog_events::OnRequestShow> dialogs;
    const auto weapons = Inventory().GetItemList(EItemTypes::Weapon);
    const int legend = (*std::ranges::find(weapons, EGrade::Legend, &BaseItem::Grade))->Key();
    Give(legend, 100);
    CombineAll(Dagger);
    // Nine Daggers become three Swords, and these become one of the next weapon within the same
    // request. The 100 Legend copies stay untouched, although they would be enough to combine.
    Give(Dagger, 9);
    CombineAll(Dagger);
    EXPECT_EQ(Held(Sword + 1), 1);
    EXPECT_EQ(Held(legend), 100);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].SystemMessageKey, 6);
    EXPECT_EQ(messages[1].SystemMessageKey, 21);

    Give(Dagger, 3);
    CombineAll(legend);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(InventoryTest, TwoQuickUsesOpenOneBoxOnce) {
    StartScene();
    Give(Box, 1);
    // Listening starts after the box is given, so that gift cannot be mistaken for the box's
    // contents.
    Heard<Inv::OnAddedItem> grants;
    Heard<reward_events::OnRequestShow> popups;
    Inventory().UseItem(Box);
    // Both uses come before the engine steps, so the second meets a box that is already spoken
    // for. Gold is not a box and opens nothing.
    Inventory().UseItem(Box);
    Inventory().UseItem(Gold);
    engine->StepFor(0.1);

    EXPECT_EQ(Held(Box), 0);
    ASSERT_EQ(grants.size(), 1u);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Items, grants[0].DrawingItems);
}

TEST_F(InventoryTest, UsingNoBoxesGrantsAnEmptyRequestAndTakesNothing) {
    StartScene();
    Give(Box, 2);
    for (int count : {0, -1}) {
        SCOPED_TRACE(count);
        // Each count gets fresh listeners, so the events of the first pass are not counted in the
        // second.
        Heard<Inv::OnAddedItem> grants;
        Heard<reward_events::OnRequestShow> popups;
        Inventory().UseItem(Box, count);
        engine->StepFor(0.1);
        ASSERT_EQ(grants.size(), 1u);
        EXPECT_TRUE(grants[0].DrawingItems.empty());
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(Held(Box), 2);
    }
}

TEST_F(InventoryTest, AListThatHoldsOneRewardTwiceIsRefused) {
    const int list = Row<RandomBoxDataTable>(Row<ItemDataTable>(Box).RandomBoxID).RandomBoxListID;
    // This is a copy, so the loop does not walk a list that belongs to the table being edited.
    const std::vector<int> rows = Table<RandomboxlistDataTable>().KeysByDrawingID.at(list);
    ASSERT_GE(rows.size(), 2u);
    for (int key : rows) {
        EditRow<RandomboxlistDataTable>(key, [](auto& row) {
            row.ItemID = Gold;
            row.ItemCount = 5;
        });
    }
    StartScene();
    Heard<Inv::OnAddedItem> grants;
    // Every row now holds the same reward, so the list is refused as a whole before anything is
    // granted.
    EXPECT_THROW(RandomBoxSystem::Instance().OpenRandomBox(Row<ItemDataTable>(Box).RandomBoxID), std::invalid_argument);
    EXPECT_TRUE(grants.empty());
}

TEST_F(InventoryTest, ABoxWithoutAListIsKept) {
    EditRow<ItemDataTable>(Box, [](auto& row) { row.RandomBoxID = -1; });
    StartScene();
    Give(Box, 2);
    // The ID of -1 leads to no list, so there is nothing to draw, and both boxes must survive the
    // attempt.
    Inventory().UseItem_Auto(Box, 2);
    engine->StepFor(0.1);
    EXPECT_EQ(Held(Box), 2);
}

}  // namespace
}  // namespace lf
