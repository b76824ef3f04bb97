/*
 * Looks after the player's items: boxes, stars, combining, enchanting, wearing and option
 * re-rolls. All but the boxes are built by Chore from a finder, which returns the next item or
 * null, and an act that works the item's page; the finder runs again after each act, so changes in
 * the inventory are seen. Owned lists the usable items of a kind from the highest key down, and
 * IsKeeper marks those at its front that fit the places for wearing; this decides where scarce
 * materials go. GoldKeptForGear tells the training routine how much gold to leave for enchanting.
 */
#include "playtest/bot/routines/inventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/rules/lock_rules.h"
#include "data/rules/player_progress.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_upgrade.h"
#include "growth/inventory/option_roller.h"
#include "growth/pets/pet_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/routines/quests.h"

namespace lf::playtest {
namespace {

using enum EItemTypes;
using Items = std::vector<BaseItem*>;

// These kinds have no content lock here, so OpenKinds lists them unconditionally, ahead of
// accessories and pets.
constexpr EItemTypes GearKinds[]{Weapon, Armor, Helmet, Glove};
constexpr int AccessoryLock = 9;
constexpr int PetLock = 22;
constexpr int MostChoresPerVisit = 10;
// Levels that cost so few copies that every item gets them, for the collection bonus.
constexpr int CheapStars = 2;
constexpr int ClearsWorthSaving = 10;
// Smelting stones also pay for level gates, so a keen player keeps this many re-rolls in hand.
constexpr int RollsKeptForBlanks = 3;
constexpr int RollsKeptForBetter = 20;

InventorySystem& Inventory() { return InventorySystem::Instance(); }

bool IsOpen(int contentLock) {
    const auto& lock = Row<ContentLockDataTable>(contentLock);
    return !ShouldLock(lock.LockType, lock.LockValue);
}

std::vector<EItemTypes> OpenKinds() {
    std::vector<EItemTypes> kinds(std::begin(GearKinds), std::end(GearKinds));
    if (IsOpen(AccessoryLock)) kinds.insert(kinds.end(), {Necklace, Ring, Earring});
    if (IsOpen(PetLock)) kinds.push_back(Pet);
    return kinds;
}

// The highest key first.
Items Owned(EItemTypes kind) {
    // A local list that may be filtered and reversed freely, but its pointers still refer to the
    // inventory's own items.
    Items items = Inventory().GetItemList(kind);
    std::erase_if(items, [](const BaseItem* item) { return !item->CanUse().Value(); });
    std::ranges::reverse(items);
    return items;
}

std::size_t Places(const BaseItem& item) {
    return item.IsPet() ? PetSystem::DeckSize : item.IsAccessorie() ? InventorySystem::AccessorySlots : 1;
}

// Whether it is among those that will be worn once they are levelled.
bool IsKeeper(const BaseItem& item) {
    const Items owned = Owned(item.ItemType());
    // The position in the list is compared with the number of places: for a weapon only position 0
    // passes. An item that cannot be used is missing from the list and would get the position past
    // its end, so callers pass usable items only.
    return std::cmp_less(std::ranges::find(owned, &item) - owned.begin(), Places(item));
}

bool IsWorn(const BaseItem& item) {
    return item.IsPet() ? PetSystem::Instance().IsEquip(item.Key()) : Inventory().IsEquip(item.Key());
}

// Items of one kind carry the same stats, so their sum ranks them.
BigWrapper Worth(const BaseItem* item) {
    using enum EStats;
    BigWrapper sum;
    for (const EStats stat : {ATK, ATKAdd, HP, HPAdd, DEF, DEFAdd, ATKAddAccessorie, HPAddAccessorie, DEFAddAccessorie,
                              ATKAddPet, DEFAddPet}) {
        sum = sum + item->GetStatValue(stat);
    }
    return sum;
}

bool CanUpgrade(const BaseItem& item) { return item_upgrade::Check(item) == EUpgradeRefusal::None; }

std::string TabOf(const BaseItem& item) { return item.IsPet() ? "PetTapView" : "InventoryTabView"; }

// Selects the item on its page, and presses a button of its panel.
void Press(Bot& bot, const BaseItem& item, std::string_view button) {
    const std::string tab = TabOf(item);
    if (!bot.IsVisible(tab)) bot.Tap(item.IsPet() ? "Toggle_Pets" : "Toggle_Inventory");
    // The tab may still show another kind, so the kind is chosen each time; the pet page has no
    // such toggle.
    if (!item.IsPet()) bot.Tap(fmt::format("{}/Toggle_{}", tab, ToText(item.ItemType())));
    const bool isBox = item.ItemType() == EItemTypes::RandomBox;
    const std::string slot = fmt::format("{}/{}_{}", tab, isBox ? "ConsumableItemSlot" : "Item", item.Key());
    // The mark is there when the item is already selected, and then the slot is not tapped a
    // second time.
    if (!bot.IsVisible(slot + "/Select")) bot.Tap(slot);
    bot.Tap(fmt::format("{}/{}", tab, button));
}

void Close(Bot& bot, const std::string& popup) {
    bot.Tap(popup + "/Button_Close");
    // Waits for the popup to vanish, so that the next tap does not meet it while it is still
    // closing.
    bot.WaitUntilGone(popup, Driver::Patience);
}

// Wearing.

BaseItem* BetterToWear(EItemTypes kind) {
    Items best = Owned(kind);
    if (best.empty()) return nullptr;
    std::ranges::sort(best, std::greater{}, Worth);
    // Taking the smaller number matters: with fewer items than places, resize would otherwise fill
    // the list with null pointers, which the search below dereferences.
    best.resize(std::min(best.size(), Places(*best.front())));
    // The first of the best that is not worn yet. With one place, a worn weapon worth 40 and
    // another worth 50, the list is cut to the one worth 50, and that is returned. Once the best
    // are all worn the result is null and the chore ends.
    const auto found = std::ranges::find_if(best, [](const BaseItem* item) { return !IsWorn(*item); });
    return found == best.end() ? nullptr : *found;
}

void Wear(Bot& bot, const BaseItem& item) {
    Items worn = Owned(item.ItemType());
    std::erase_if(worn, [](const BaseItem* other) { return !IsWorn(*other); });
    // Pets and accessories need a free place first, so when all are taken the weakest worn item
    // comes off. Gear skips this step and is simply equipped.
    if (!item.IsEquipment() && worn.size() >= Places(item)) {
        const BaseItem& weakest = *std::ranges::min(worn, {}, Worth);
        const std::vector<int> keys = Inventory().GetEquippedKeys(item.ItemType());
        // The position among the equipped keys is also the index of the Worn slot whose button
        // takes the accessory off.
        const auto place = std::ranges::find(keys, weakest.Key()) - keys.begin();
        Press(bot, weakest, item.IsPet() ? "ItemPanel/Button_UnEquip" : fmt::format("Worn[{}]/Button_Close", place));
    }
    Press(bot, item, "Button_Equip");
}

// Combining.

bool IsWorthCombining(const BaseItem& item) {
    if (!item.CanCombine() || Inventory().IsLastItem(item.Key())) return false;
    // Gear does not use its copies for stars here, so they are free to be combined. Accessories
    // are treated alike while the quest asks for combining.
    if (item.IsEquipment() || (item.IsAccessorie() && IsQuestAsking(ECompletionType::CombineAccessory))) return true;
    // A spare item may be combined at once. A keeper must first hold the copies for its own next
    // star and for the combine together: with a piece cost of 5 and a combine count of 4, that is
    // 9.
    return !IsKeeper(item) || item.Has(item.PieceCost() + item.Peek().Combine_Cnt);
}

void Combine(Bot& bot, const BaseItem& item) {
    // Gear below Legend has one button that combines in bulk, without the popup that the path
    // below has to confirm and close.
    if (item.IsEquipment() && item.Grade() < EGrade::Legend) {
        Press(bot, item, "Button_CombineAll");
        bot.Wait(0.5);
        return;
    }
    Press(bot, item, "Button_Combine");
    bot.Tap("CombinePopupView/Button_Combine");
    Close(bot, "CombinePopupView");
}

// Stars.

bool IsWorthAStar(const BaseItem& item) {
    if (IsQuestAsking(ECompletionType::CombineAccessory)) return false;  // It needs the copies.
    // Keepers have no star limit here; other pets and accessories stop at CheapStars, so levels 0
    // and 1 are still raised and level 2 is not.
    return !item.IsEquipment() && (IsKeeper(item) || item.Level().Value() < CheapStars) && CanUpgrade(item);
}

void AddStars(Bot& bot, const BaseItem& item) {
    const bool isOver = item.IsOverEncahnt();
    Press(bot, item, isOver ? "Button_AccEnchant" : "Button_Advancement");
    // The two states of an item use different buttons. `isOver` was read before the popup opened,
    // and the tapping stops as soon as the item changes state, since this button then no longer
    // fits; the next turn of the chore starts with the other one.
    bot.TapWhile(isOver ? "Button_UpgradeBigLevel" : "Button_UpgradeGrade",
                 [&] { return item.IsOverEncahnt() == isOver && IsWorthAStar(item); });
    Close(bot, "UpgradePopupView");
}

// Enchanting.

// The next level's price in stones, as it feels: spare gear only feeds the collection bonus.
double EnchantBurden(const BaseItem* item) {
    const bool isWeapon = item->ItemType() == Weapon;
    const bool isAsked = IsQuestAsking(isWeapon ? ECompletionType::EnhanceWeapon : ECompletionType::EnhanceArmor);
    // A larger use makes a price feel lower. A keeper weapon at 300 stones gives 300 / 3 = 100,
    // while a spare armor at 30 gives 30 / 0.1 = 300, so the weapon goes first. If the quest asks
    // for weapons, the same weapon drops to 1.
    const double use = (isWeapon ? 3 : 1) * (IsKeeper(*item) ? 1 : 0.1) * (isAsked ? 100 : 1);
    return item->EnchantCost().ToF64() / use;
}

// The gold of the gate at which a keeper stands, if nothing else is missing and a few clears pay for it; otherwise 0.
BigWrapper GoldWorthSavingFor(const BaseItem& item) {
    const auto* clear = FindRow<StageRewardDataTable>(PlayerProgress().BestStage());
    if (!clear || item.IsMaxLevel() || !IsKeeper(item)) return 0;
    BigWrapper gold;
    for (const auto& [key, count] : item_upgrade::Materials(item)) {
        // Gold is noted, not checked, because it is the one thing worth waiting for. If another
        // material is short the answer is 0, as saved gold alone would not pay for the level.
        if (key == item_keys::Gold) {
            gold = count;
        } else if (!Inventory().CanAfford({{key, count}})) {
            return 0;
        }
    }
    // If a clear of the best stage gives 1000 gold, a gate of 8000 is saved for and one of 12000
    // is not.
    return gold <= BigWrapper(clear->StageRewardGold) * ClearsWorthSaving ? gold : 0;
}

// Null also while the price for it is still being saved.
BaseItem* NextToEnchant() {
    Items candidates;
    for (const EItemTypes kind : GearKinds) {
        std::ranges::copy_if(Owned(kind), std::back_inserter(candidates), [](const BaseItem* item) {
            if (item->IsMaxLevel()) return false;
            return Inventory().CanAfford(item_upgrade::Materials(*item)) || GoldWorthSavingFor(*item) > 0;
        });
    }
    // The minimum of an empty range is undefined, hence the check.
    BaseItem* next = candidates.empty() ? nullptr : std::ranges::min(candidates, {}, EnchantBurden);
    // When the item with the least burden still waits for its gold, the second best is not offered
    // instead, so it cannot use up what is being saved.
    return next && CanUpgrade(*next) ? next : nullptr;
}

void Enchant(Bot& bot, const BaseItem& item) {
    // Pressing goes on until the burden has grown by half, from 100 to 150 for example; then
    // NextToEnchant compares all gear again. It also stops when the quest is met, because the
    // burden then jumps a hundredfold.
    const double limit = 1.5 * EnchantBurden(&item);
    Press(bot, item, "Button_Enchant");
    bot.TapWhile("Button_UpgradeLevel", [&] { return CanUpgrade(item) && EnchantBurden(&item) <= limit; });
    Close(bot, "UpgradePopupView");
}

// Options.

bool IsWorthRerolling(const BaseItem& item) {
    if (!IsWorn(item) || !IsKeeper(item)) return false;
    OptionRoller::Held held;
    int rollsKept = 0;
    // Slots open in order from 0, so the first closed one ends the search.
    for (int slot = 0; slot < OptionRoller::SlotCount && OptionRoller::IsOpen(item, slot); ++slot) {
        const StatOptionDataField* option = OptionRoller::OptionIn(item, slot);
        // Options of Legend grade or better are held through the roll, and the price is asked for
        // with them held.
        held[slot] = option && option->Grade >= EGrade::Legend;
        if (!held[slot]) rollsKept = option ? RollsKeptForBetter : RollsKeptForBlanks;
    }
    // When every open slot is held, rollsKept is still 0 and there is nothing to improve.
    // Otherwise it multiplies the price: at 10 stones a roll, a keeper count of 20 asks for 200 in
    // hand, though one visit to the item pays for one roll.
    return rollsKept > 0 &&
           Inventory().ContainsItem(item_keys::SmeltingStone, OptionRoller::GetCost(item, held) * rollsKept);
}

// Once a visit, as the popup holds the legendary options only when it opens.
void Reroll(Bot& bot, const BaseItem& item) {
    Press(bot, item, "Button_OptionChange");
    bot.Tap("RandomOptionView/Button_Change");
    Close(bot, "RandomOptionView");
}

// Boxes.

void OpenBoxes(Bot& bot) {
    const auto areGone = [] { return Inventory().GetRandomBoxItemList().empty(); };
    // Takes the front of the list unchecked; the routine's condition has made sure that there is a
    // box.
    Press(bot, *Inventory().GetRandomBoxItemList().front(), "Button_UseAll");
    bot.TryWaitUntil(areGone, 30);
}

// The lowest key first, so that combines climb.
std::function<BaseItem*()> FirstOwned(bool (*isWanted)(const BaseItem&)) {
    return [isWanted]() -> BaseItem* {
        for (const EItemTypes kind : OpenKinds()) {
            // Uses the inventory's own order and not Owned, which is reversed. Kinds come before
            // keys, so a wanted weapon is dealt with before any ring.
            for (BaseItem* item : Inventory().GetItemList(kind)) {
                if (item->CanUse().Value() && isWanted(*item)) return item;
            }
        }
        return nullptr;
    };
}

BaseItem* NextToWear() {
    for (const EItemTypes kind : OpenKinds()) {
        if (BaseItem* item = BetterToWear(kind)) return item;
    }
    return nullptr;
}

// Does one thing to item after item, for as long as `next` finds one.
Routine Chore(std::string name, double period, std::function<BaseItem*()> next, void (*act)(Bot&, const BaseItem&),
              std::vector<ECompletionType> goals = {}) {
    // Both lambdas hold their own copy of the finder, because the routine outlives this call.
    return {std::move(name), period, [next](Bot&) { return next() != nullptr; },
            [next, act](Bot& bot) {
                for (int i = 0; i < MostChoresPerVisit; ++i) {
                    // Searched anew in each round, since the act before may have used up, worn or
                    // changed the item. The cap ends the visit even if the finder keeps finding.
                    const BaseItem* item = next();
                    if (!item) return;
                    act(bot, *item);
                }
            },
            std::move(goals)};
}

}  // namespace

BigWrapper GoldKeptForGear() {
    BigWrapper most;
    for (const EItemTypes kind : GearKinds) {
        // Gear has one place for each kind, so only the front item can be a keeper and worth
        // saving for. The largest amount is kept, not the sum: gates of 8000 and 5000 reserve
        // 8000.
        if (const Items owned = Owned(kind); !owned.empty()) most = std::max(most, GoldWorthSavingFor(*owned.front()));
    }
    return most;
}

void AddInventoryRoutines(std::vector<Routine>& routines) {
    using enum ECompletionType;
    routines.push_back({"open boxes", 60, [](Bot&) { return !Inventory().GetRandomBoxItemList().empty(); }, OpenBoxes});
    routines.push_back(Chore("add stars", 60, FirstOwned(IsWorthAStar), AddStars));
    routines.push_back(
        Chore("combine", 60, FirstOwned(IsWorthCombining), Combine, {CombineWeapon, CombineArmor, CombineAccessory}));
    routines.push_back(Chore("enchant", 45, NextToEnchant, Enchant, {EnhanceWeapon, EnhanceArmor}));
    routines.push_back(Chore("wear the best", 20, NextToWear, Wear));
    routines.push_back(Chore("re-roll options", 180, FirstOwned(IsWorthRerolling), Reroll));
}

}  // namespace lf::playtest
