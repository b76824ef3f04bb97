/*
 * Checks upgrades paid with copies and stones, and re-rolls of an item's options, through the
 * refusal each call returns and the stock it leaves. An item is first brought to a level without
 * payment, and then given just too little or just enough. A refusal must leave the stock
 * untouched, and new options may change the hero only while the item is worn.
 */
#include "growth/inventory/item_upgrade.h"

#include <set>

#include "growth/inventory/option_roller.h"
#include "growth/stats/stat_system.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace item_keys;
using ERefusal = OptionRoller::ERefusal;

constexpr int RareWeapon = 5;
constexpr int Necklace = 401;

class ItemUpgrade : public GrowthFixture {
protected:
    // The single copy makes the item owned and stays in stock, since LevelUpItem charges nothing.
    // Later stock checks count it.
    static BaseItem& OwnedAtLevel(int key, int level) {
        Give(key, 1);
        while (Item(key).Level().Value() < level) Item(key).LevelUpItem();
        return Item(key);
    }
    // Lists all stat values in the order of GetStats, so two moments can be compared as a whole.
    static std::vector<BigWrapper> HeroStats() {
        std::vector<BigWrapper> values;
        const auto& stats = StatSystem::Instance();
        for (const auto& entry : stats.GetStats()) values.push_back(stats.GetStatValue(entry.first));
        return values;
    }
};

TEST_F(ItemUpgrade, AnItemThatIsBothGateAndMaterialMustCoverBoth) {
    EditRow<ItemDataTable>(Necklace, [](ItemDataField& row) { row.LevelUpLocks = {{1, {{Necklace, 3}}}}; });
    StartScene();
    BaseItem& item = OwnedAtLevel(Necklace, 1);
    ASSERT_EQ(item.PieceCost(), 1);
    // Three copies would cover the gate's 3 or the upgrade's 1, but the two together need 4.
    // Checking each price alone would wrongly let this pass.
    Give(Necklace, 2);
    EXPECT_EQ(item_upgrade::Apply(item), EUpgradeRefusal::NotEnoughMaterials);
    EXPECT_EQ(Held(Necklace), 3);

    Give(Necklace, 1);
    EXPECT_EQ(item_upgrade::Apply(item), EUpgradeRefusal::None);
    EXPECT_EQ(Held(Necklace), 0);
    EXPECT_EQ(item.Level().Value(), 2);
}

TEST_F(ItemUpgrade, TheSecondHalfNeedsOriginStonesAndARefusalKeepsTheCopies) {
    StartScene();
    EXPECT_EQ(item_upgrade::Apply(Item(Necklace)), EUpgradeRefusal::NotOwned);
    BaseItem& item = OwnedAtLevel(Necklace, Item(Necklace).Peek().MaxLv - 1);
    const BigWrapper copies = item.PieceCost();
    Give(Necklace, copies);
    // The copies suffice and one origin stone is missing, so a payment made in two steps would
    // show as lost copies.
    Give(OriginStone, item.OriginPieceCost() - 1);
    EXPECT_EQ(item_upgrade::Apply(item), EUpgradeRefusal::NotEnoughMaterials);
    EXPECT_EQ(Held(Necklace), copies + 1);

    Give(OriginStone, 1);
    EXPECT_EQ(item_upgrade::Apply(item), EUpgradeRefusal::None);
    EXPECT_EQ(Held(Necklace), 1);
    EXPECT_EQ(Held(OriginStone), 0);
    EXPECT_EQ(item_upgrade::Apply(item), EUpgradeRefusal::MaxLevel);
}

TEST_F(ItemUpgrade, ARerollKeepsWhatIsHeldAndChargesForIt) {
    StartScene();
    BaseItem& item = OwnedAtLevel(RareWeapon, 100);
    const int price = item.Peek().OptionHave_Cnt;
    // The prices fit one unit for the roll and one for each held slot. The first roll leaves 3
    // units, holding three slots would cost 4, and holding two costs exactly 3.
    Give(SmeltingStone, 4 * price);
    OptionRoller roller;
    ASSERT_TRUE(roller.Roll(item, {}).IsOk());
    const std::map<int, int> first = item.StatOptions();
    std::set<int> distinct;
    for (const auto& [slot, key] : first) distinct.insert(key);
    EXPECT_EQ(distinct.size(), 5u);

    EXPECT_EQ(roller.Roll(item, 0b00111).E(), ERefusal::NotEnoughStones);
    // Bit 0 holds slot 0 and bit 2 holds slot 2, so three of the five slots are rolled anew.
    EXPECT_EQ(roller.Roll(item, 0b00101).Value().size(), 3u);
    EXPECT_EQ(Held(SmeltingStone), 0);
    for (const int slot : {0, 2}) EXPECT_EQ(item.StatOptions().at(slot), first.at(slot));
}

TEST_F(ItemUpgrade, ARerollReachesTheHeroOnlyWhileTheItemIsWorn) {
    StartScene();
    BaseItem& item = OwnedAtLevel(RareWeapon, 100);
    Give(SmeltingStone, 1000);
    OptionRoller roller;
    const auto bare = HeroStats();
    ASSERT_TRUE(roller.Roll(item, {}).IsOk());
    EXPECT_EQ(HeroStats(), bare);

    InventorySystem::Instance().EquipItem(item);
    const auto worn = HeroStats();
    ASSERT_TRUE(roller.Roll(item, {}).IsOk());
    EXPECT_NE(HeroStats(), worn);
    InventorySystem::Instance().UnequipItem(item);
    // The exact return to the bare values shows that the re-roll took off the old options before
    // it put on the new ones.
    EXPECT_EQ(HeroStats(), bare);
}

TEST_F(ItemUpgrade, ARerollThatCannotDrawIsRefusedBeforePaying) {
    for (int number = 0; const auto& entry : Table<StatOptionDataTable>().Fields) {
        // Only the first four rows can still be drawn, one fewer than the five slots.
        if (++number > 4) EditRow<StatOptionDataTable>(entry.first, [](StatOptionDataField& row) { row.Percent = 0; });
    }
    StartScene();
    BaseItem& item = OwnedAtLevel(RareWeapon, Item(RareWeapon).GetCurrentLockLevel(1) + 1);
    Give(SmeltingStone, 1000);
    OptionRoller roller;
    // Holding slot 0 leaves nothing to roll, as no other slot is open at this level. The free roll
    // fails on the short option list instead, and neither may charge.
    EXPECT_EQ(roller.Roll(item, 0b00001).E(), ERefusal::NothingToRoll);
    EXPECT_EQ(roller.Roll(item, {}).E(), ERefusal::TooFewOptions);
    EXPECT_EQ(Held(SmeltingStone), 1000);
}

}  // namespace
}  // namespace lf
