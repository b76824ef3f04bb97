/*
 * Prices one level-up and carries it out. Check puts the whole price in one list and asks the
 * inventory about it. Apply runs Check again, removes only the result of Pieces itself, and leaves
 * the rest to the inventory through CanUnlock and the enchant request.
 */
#include "growth/inventory/item_upgrade.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "growth/inventory/inventory_system.h"

namespace lf::item_upgrade {
namespace {

ItemCounts Pieces(const BaseItem& item) {
    ItemCounts pieces;
    // The two conditions are independent, so one item can owe both its own copies and origin
    // stones.
    if (item.IsAccessorie() || item.IsPet()) pieces.emplace_back(item.Key(), item.PieceCost());
    if (item.IsOverEncahnt()) pieces.emplace_back(item_keys::OriginStone, item.OriginPieceCost());
    return pieces;
}

}  // namespace

ItemCounts Materials(const BaseItem& item) {
    ItemCounts materials = Pieces(item);
    std::ranges::move(UnlockCosts(item), std::back_inserter(materials));
    return materials;
}

ItemCounts UnlockCosts(const BaseItem& item) {
    ItemCounts costs;
    // The list stays empty when this is false, so Materials can append it without a test.
    if (InventorySystem::Instance().IsUnLock(item.Key())) {
        for (const auto& [key, count] : item.GetCurrentLevelUnLockItems()) costs.emplace_back(key, count);
    }
    return costs;
}

EUpgradeRefusal Check(const BaseItem& item) {
    if (!item.CanUse().Value()) return EUpgradeRefusal::NotOwned;
    if (item.IsMaxLevel()) return EUpgradeRefusal::MaxLevel;
    // If a gate asks for 3 of an item whose piece cost is 2, the price holds two entries for the
    // same key, 5 in all.
    ItemCounts price = Materials(item);
    price.emplace_back(item_keys::EnchantStone, item.EnchantCost());
    return InventorySystem::Instance().CanAfford(price) ? EUpgradeRefusal::None : EUpgradeRefusal::NotEnoughMaterials;
}

EUpgradeRefusal Apply(BaseItem& item) {
    if (const EUpgradeRefusal refusal = Check(item); refusal != EUpgradeRefusal::None) return refusal;
    auto& inventory = InventorySystem::Instance();
    // Stands before the first RemoveItems, so a refusal here leaves the pieces unspent.
    if (!inventory.CanUnlock(item, item.LockLevel().Value())) return EUpgradeRefusal::NotEnoughMaterials;
    for (const auto& [key, count] : Pieces(item)) {
        inventory.RemoveItems(key, count, fmt::format("upgradeItem_{}", item.Key()));
    }
    TriggerEvent(InventorySystem::OnRequestEnchantItem{item.ItemType(), item.Key()});
    return EUpgradeRefusal::None;
}

}  // namespace lf::item_upgrade
