/*
 * Checks the items and the tables that hang on them: collection bonuses, random boxes and stat
 * options. CheckItem judges an item by its own columns, while CheckKeyLayout compares it with the
 * items before it, since the order and grouping of the keys carry meaning. CheckCollectionBonuses
 * and CheckBoxes start from lookups that the tables keep beside their rows. Prices and prizes that
 * pass through Costs and Grants are also noted in Content, where CheckEconomy needs them later.
 */
#include "contracts/item_keys.h"
#include "data/tables/item_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

using enum EItemTypes;

constexpr std::size_t OptionSlots = 5;
constexpr std::size_t MostLocks = 6;
constexpr std::size_t ItemsPerLock = 3;
constexpr int KeysPerKind = 100;
// Below this an item never reaches its second phase, the one paid with origin stones.
constexpr int LeastTwoPhaseLevels = 12;

// Picks the growth rules in CheckItem, where it has to be asked before IsEquipment: a type that
// passes both must cost no enchant stones at all.
bool IsRaisedWithCopies(EItemTypes type) { return type == Necklace || type == Ring || type == Earring || type == Pet; }

void CheckLocks(const ItemDataField& item, const RowCheck& check) {
    const auto& locks = item.LevelUpLocks;
    check.Require(!locks.empty() && locks.size() <= MostLocks, "LevelUpLocks", "needs one to six entries");
    if (item.OptionHave) {
        // Only entries with a level above 0 are gates. As six entries are allowed, an item with
        // options may have one more entry beside its five gates. cmp_equal compares the signed
        // count with the unsigned OptionSlots by value.
        const auto gates = std::ranges::count_if(locks, [](const LevelUpLock& lock) { return lock.UnLockLevel > 0; });
        check.Require(std::cmp_equal(gates, OptionSlots), "LevelUpLocks",
                      "an item with options needs five, from level 1");
    }
    int previous = 0;
    for (const LevelUpLock& lock : locks) {
        check.Require(lock.UnlockItems.size() == ItemsPerLock, "LevelUpLocks", "an entry needs three UnlockItems");
        // An entry without a level is no gate: it still needs its three items, but their prices
        // are not looked at and previous stays as it is.
        if (lock.UnLockLevel <= 0) continue;
        // With MaxLv 50, the levels 10, 20, 30 pass, a second 20 fails because it does not rise,
        // and 50 fails because it is not below MaxLv.
        check.Require(lock.UnLockLevel > previous && lock.UnLockLevel < item.MaxLv, "LevelUpLocks",
                      "the levels must rise and stay below MaxLv");
        // Moves on even after a fault, so the levels 30, 10, 20 give one report, at 10, and 20 is
        // then compared with 10.
        previous = lock.UnLockLevel;
        for (const UnlockItem& price : lock.UnlockItems) check.Costs("LevelUpLocks", price.ItemID, price.ItemCount);
    }
}

void CheckItem(const ItemDataField& item, const RowCheck& check) {
    check.Text("Name", item.Name);
    check.Text("Dec", item.Dec);
    check.Picture("Icon", item.Icon);
    check.Require(item.Grade >= EGrade::Normal && item.Grade <= EGrade::God, "Grade", "must be Normal to God");
    check.Positive("Combine_Cnt", item.Combine_Cnt);
    check.Chance("Combine_Per", item.Combine_Per);
    CheckLocks(item, check);
    if (item.OptionHave) check.Costs("OptionHave_Cnt", item_keys::SmeltingStone, item.OptionHave_Cnt);
    if (item.Type == RandomBox) check.Refers<RandomBoxDataTable>("RandomBoxID", item.RandomBoxID);
    if (item.Type == Pet) check.Address("ResourceId", item.ResourceId);

    if (IsRaisedWithCopies(item.Type)) {
        check.Require(item.Base_EnchantStone == 0, "Base_EnchantStone", "must be 0 for accessories and pets");
        check.Require(item.MaxLv >= LeastTwoPhaseLevels && item.MaxLv % 2 == 0, "MaxLv",
                      "must be even and at least 12");
        check.Costs("Base_OriginPiece", item_keys::OriginStone, item.Base_OriginPiece);
    } else if (IsEquipment(item.Type)) {
        check.Costs("Base_EnchantStone", item_keys::EnchantStone, item.Base_EnchantStone);
    }
}

// Combining steps to the next key, and the screens take a higher key of the same hundred for a better item.
void CheckKeyLayout(Content& content) {
    // Points at rows of the table, which stays unchanged while it is walked.
    std::map<EItemTypes, const ItemDataField*> lastOfType;
    std::map<int, EItemTypes> typeOfHundred;
    // Empty until the first accessory or pet, whose MaxLv then becomes the measure for the rest.
    std::optional<int> twoPhaseLevels;
    ForEachRow<ItemDataTable>(content, [&](const ItemDataField& item, const RowCheck& check) {
        if (!IsEquipment(item.Type)) return;
        // try_emplace keeps the type that came first. The first item with a key from 300 to 399
        // claims hundred 3 for its type, and an item of another type in there is reported.
        const auto owner = typeOfHundred.try_emplace(item.Key / KeysPerKind, item.Type).first;
        check.Require(owner->second == item.Type, "Key", "this hundred belongs to another kind");
        if (IsRaisedWithCopies(item.Type)) {
            twoPhaseLevels = twoPhaseLevels.value_or(item.MaxLv);
            check.Require(item.MaxLv == twoPhaseLevels, "MaxLv", "must be the same for all accessories and pets");
        }

        // Stores this item and takes out the one before it of the same type. For the first of a
        // type, operator[] has just made a null pointer, so there is nothing to compare with.
        const ItemDataField* previous = std::exchange(lastOfType[item.Type], &item);
        if (!previous) return;
        // The check above keeps two types out of one hundred, and this one keeps a type from
        // spreading over two: 199 and 200 follow each other but lie in hundreds 1 and 2.
        check.Require(item.Key > previous->Key && item.Key / KeysPerKind == previous->Key / KeysPerKind, "Key",
                      "a kind must stay in its own hundred, in rising order");
        check.Require(item.Grade >= previous->Grade, "Grade", "must not fall as the keys rise");
        if (item.Type == Pet) check.Require(item.Key == previous->Key + 1, "Key", "pets must have no gaps");
    });

    // Keys that the code knows by name. The row must exist and have the type given beside it.
    for (const auto& [key, type] : {std::pair{item_keys::FirstWeapon, Weapon},
                                    {item_keys::FirstArmor, Armor},
                                    {item_keys::PetBase, Pet},
                                    {item_keys::Gold, Gold},
                                    {item_keys::Diamond, Diamond},
                                    {item_keys::Mileage, Mileage},
                                    {item_keys::FreeCoin, FreeCoin},
                                    {item_keys::MagicShard, MagicShard},
                                    {item_keys::Exp, Exp},
                                    {item_keys::RouletteCoin, RulletCoin},
                                    {item_keys::BingoCoin, BingoCoin}}) {
        if (const auto* item = RequireRow<ItemDataTable>(content, key)) {
            CheckRow<ItemDataTable>(content, key).Require(item->Type == type, "Type", "not what this key stands for");
        }
    }
}

void CheckCollectionBonuses(Content& content) {
    const auto& table = content.Table<ItemLevelBuffDataTable>();
    ForEachRow<ItemLevelBuffDataTable>(
        content, [](const auto& row, const RowCheck& check) { check.Text("BuffDec", row.BuffDec); });
    for (const EItemTypes type : {Weapon, Armor, Necklace, Ring, Earring, Pet}) {
        if (!table.KeysByTypeLevel.contains(type)) {
            content.Report({TablePath(table.Name), "", "Type",
                            fmt::format("no rows for {}", boost::describe::enum_to_string(type, ""))});
            continue;
        }
        const auto& keys = table.KeysByTypeLevel.at(type);
        int expectedLevel = 0;
        int threshold = 0;
        // Needs the levels in rising order, since each row is held against the one before it.
        // Needs_Level 10, 25, 0 passes for levels 0 to 2, while 10, 10, 0 fails at level 1. A type
        // with a single row must have 0 there.
        for (const auto& [level, key] : keys) {
            const RowCheck check = CheckRow<ItemLevelBuffDataTable>(content, key);
            const int needs = table.Fields.at(key).Needs_Level;
            check.Require(level == expectedLevel++, "Level", "the levels of a type must run from 0 without gaps");
            check.Require(level == keys.rbegin()->first ? needs == 0 : needs > threshold, "Needs_Level",
                          "must rise, and be 0 on the last row of a type");
            threshold = needs;
        }
    }
}

void CheckBoxes(Content& content) {
    const auto& lists = content.Table<RandomboxlistDataTable>().KeysByDrawingID;
    ForEachRow<RandomBoxDataTable>(content, [&](const auto& box, const RowCheck& check) {
        // A list is the group of rows that share a DrawingID, so it is looked up by that and not
        // by the key of a row.
        check.Require(lists.contains(box.RandomBoxListID), "RandomBoxListID", "this list has no contents");
    });
    std::set<std::tuple<int, int, std::uint64_t>> entries;
    ForEachRow<RandomboxlistDataTable>(content, [&](const auto& entry, const RowCheck& check) {
        check.Grants("ItemID", entry.ItemID, static_cast<std::int64_t>(entry.ItemCount));
        check.Positive("Percent", entry.Percent);
        // The count is part of the entry, so a list may hold an item in two different amounts, but
        // not twice in the same amount.
        check.Require(entries.emplace(entry.DrawingID, entry.ItemID, entry.ItemCount).second, "ItemID",
                      "the list has this entry already");
    });
}

}  // namespace

void CheckItems(Content& content) {
    ForEachRow<ItemDataTable>(content, CheckItem);
    CheckKeyLayout(content);
    CheckCollectionBonuses(content);
    CheckBoxes(content);

    // Key 0 stands for "no option" in a save.
    RequireKeysFromOne<StatOptionDataTable>(content);
    ForEachRow<StatOptionDataTable>(content, [](const auto& option, const RowCheck& check) {
        check.Text("Name", option.Name);
        check.Positive("Percent", option.Percent);
    });
}

}  // namespace lf::validate
