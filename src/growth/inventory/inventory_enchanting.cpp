// Raising an item's level, and the gates on the way.
#include <algorithm>

#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_level_buff_system.h"

namespace lf {
namespace {

constexpr int LastLevelPaidInCopies = 4;

ItemCounts GatePrice(const BaseItem& item, int lockLevel) {
    ItemCounts price;
    for (const auto& [key, count] : item.GetCurrentLevelUnLockItems(lockLevel)) price.emplace_back(key, count);
    return price;
}

bool HasReachedGate(const BaseItem& item, int lockLevel) {
    const int gate = item.GetCurrentLockLevel(lockLevel);
    // A gate at 0 is no gate. One at 100 is reached at level 100, not at 99.
    return gate > 0 && item.Level().Value() >= gate;
}

}  // namespace

void InventorySystem::Enchant(const OnRequestEnchantItem& request) {
    BaseItem* item = SafeGetItem(request.ID);
    // TryTake comes last, so stones are spent only when the item exists and has a level left to
    // gain.
    if (!item || item->IsMaxLevel() || !GetItem(item_keys::EnchantStone).TryTake(item->EnchantCost())) return;

    item->LevelUpItem();
    // This must follow LevelUpItem, so that the hero gets the stats of the new level. An item
    // neither worn nor in the pet deck sends none.
    if (IsInForce(request.ID)) item->AddStatModify();
    TriggerEvent(OnUpdatedItem{request.ID});
    TriggerEvent(ItemLevelBuffSystem::OnUpdatedItemLevelBuff{item->ItemType()});
    TriggerEvent(OnItemEnchanted{item->ItemType(), request.ID});
}

bool InventorySystem::CanUnlock(BaseItem& item, int lockLevel) {
    // True here means that nothing bars the way, not that a price was paid.
    if (!HasReachedGate(item, lockLevel)) return true;
    if (!TryEnchantItem(item, lockLevel)) return false;
    item.LockLevelUp();
    return true;
}

bool InventorySystem::TryEnchantItem(const BaseItem& item, int lockLevel) {
    const ItemCounts price = GatePrice(item, lockLevel);
    // One item listed twice is held for both entries together.
    const auto isHeld = [this](const auto& entry) { return TryEnchantItemsWithCount(entry.first, entry.second); };
    // all_of is true for an empty list, so without the first test a gate that lists no items would
    // open for nothing.
    if (price.empty() || !std::ranges::all_of(MergeCounts(price), isHeld)) return false;
    ConsumeEnchantItems(item, lockLevel);
    return true;
}

void InventorySystem::ConsumeEnchantItems(const BaseItem& item, int lockLevel) {
    for (const auto& [key, count] : GatePrice(item, lockLevel)) ConsumeItem(key, count);
}

void InventorySystem::ConsumeItem(int itemKey, const BigWrapper& count) {
    // A key without a record is passed over, in step with CanAfford, which counts it as free.
    if (BaseItem* item = SafeGetItem(itemKey)) item->TryTake(count);
}

OrderedMap<int, int> InventorySystem::GetUnlockItemID(int key) {
    OrderedMap<int, int> price;
    const BaseItem* item = FindOrLog(key);
    if (item && HasReachedGate(*item, item->LockLevel().Value())) {
        for (const auto& [unlockKey, count] : item->GetCurrentLevelUnLockItems()) price[unlockKey] = count;
    }
    return price;
}

bool InventorySystem::CanUpgrade(int key) {
    const BaseItem& item = GetItem(key);
    // Other kinds, such as pets, throw instead of giving false, so callers must know the type
    // beforehand.
    if (!item.IsEquipment() && !item.IsAccessorie()) throw std::out_of_range("ItemType " + ToText(item.ItemType()));
    if (item.IsMaxLevel()) return false;
    if (item.IsEquipment()) return ContainsItem(item_keys::EnchantStone, item.EnchantCost());
    // An accessory at level 4 still pays in copies; from level 5 on it pays in origin stones.
    if (item.Level().Value() > LastLevelPaidInCopies) return ContainsItem(ORIGIN_PEACE_KEY, item.OriginPieceCost());
    return item.Has(item.PieceCost());
}

}  // namespace lf
