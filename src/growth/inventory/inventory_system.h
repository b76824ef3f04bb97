#pragma once

#include <string>
#include <vector>

#include "contracts/inventory_events.h"
#include "contracts/item_keys.h"
#include "engine/core/reactive_list.h"
#include "engine/scene/singleton.h"
#include "growth/inventory/base_item.h"

namespace lf {

// Holds everything that the player owns, currencies included: one record for each row of the item table up to the
// grade God. It also wears, enchants, combines and opens them. A request that cannot be paid in full changes nothing.
// Lists are in the table's order, and a pointer is null where there is no such record.
class InventorySystem : public Singleton<InventorySystem> {
public:
    static constexpr int ORIGIN_PEACE_KEY = item_keys::OriginStone;
    static constexpr int AccessorySlots = 3;

    using OnRequestAddItem = inventory_events::OnRequestAddItem;
    using OnAddedItem = inventory_events::OnAddedItem;
    using OnUpdatedItem = inventory_events::OnUpdatedItem;
    struct OnItemEquipped {
        int Key = 0;
    };
    struct OnItemUnequipped {
        int Key = 0;
    };
    // Raises the item by a level for its price in enchant stones. The raiser has paid the other prices.
    struct OnRequestEnchantItem {
        EItemTypes ItemTypes{};
        int ID = 0;
    };
    struct OnItemEnchanted {
        EItemTypes ItemType{};
        int Key = 0;
    };
    struct OnRequestCombineItem {
        EItemTypes ItemTypes{};
        int ID = 0;
        int Count = 0;  // attempts
    };
    // Combines upward through the whole type, as far as the first Legend item.
    struct OnRequestCombineItemAll {
        EItemTypes ItemTypes{};
        int ID = 0;  // the item selected on the screen
    };
    struct OnItemCombined {
        EItemTypes ItemTypes{};
        int Count = 0;  // successes
    };
    struct OnRequestCombineSuccessFx {
        int ItemKey = 0;
        bool Result = false;
        bool IsPopup = false;
    };
    struct OnRandomBoxUsed {
        int ItemKey = 0;
    };

    // Records.
    bool IsInitialized() const { return _isInitialized; }
    bool IsContains(int key) const { return _items.contains(key); }
    BaseItem& GetItem(int key) { return _items.at(key); }
    BaseItem* SafeGetItem(int key) { return _items.Find(key); }
    EItemTypes GetItemTypes(int key);
    std::vector<BaseItem*> GetItemList(EItemTypes type);
    bool IsFirstItem(int key);
    bool IsLastItem(int key);
    // The record with the nearest key above or below, if it is of the same type.
    BaseItem* SafeGetNextInventoryItem(int key) { return FindNeighbour(key, 1); }
    BaseItem* SafeGetPrevInventoryItem(int key) { return FindNeighbour(key, -1); }
    BaseItem* GetNextInventoryItem(int key) { return FindNeighbour(key, 1); }
    BaseItem* GetPrevInventoryItem(int key) { return FindNeighbour(key, -1); }

    // Quantities. To grant items, raise OnRequestAddItem.
    bool ContainsItem(int key, const BigWrapper& count);
    // Sums the counts of equal keys first. A key without a record costs nothing.
    bool CanAfford(const ItemCounts& price) const;
    void AddItems(int key, const BigWrapper& count, const std::string& sourceID);
    bool RemoveItems(int key, const BigWrapper& count, const std::string& spendID);
    // Without analytics. The key must have a record.
    bool TrySubtractItem(int key, const BigWrapper& count);

    // What the hero wears. An empty single slot holds 0.
    const Reactive<int>& PlayerWeapon() const { return _weapon; }
    const Reactive<int>& PlayerArmor() const { return _armor; }
    const Reactive<int>& PlayerHelmet() const { return _helmet; }
    const Reactive<int>& PlayerGlove() const { return _glove; }
    const ReactiveList<int>& PlayerNecklaces() const { return _necklaces; }
    const ReactiveList<int>& PlayerRings() const { return _rings; }
    const ReactiveList<int>& PlayerEarrings() const { return _earrings; }
    void EquipItem(const BaseItem& item);
    // Also applies an accessory that is in its list already.
    void EquipItem(int key);
    void UnequipItem(const BaseItem& item);
    void UnequipItem(int key);
    bool IsEquip(int key);
    bool IsEquip(EItemTypes type, int key);
    std::vector<int> GetEquippedKeys(EItemTypes type);
    std::vector<int> GetEquippedKeys();
    // Whether the item's stats count for the hero: it is worn, or in the confirmed pet deck.
    bool IsInForce(int key);

    // Level gates. CanUnlock pays the gate when the item has reached it.
    bool CanUnlock(BaseItem& item, int lockLevel);
    // Pays the gate's items if all are held.
    bool TryEnchantItem(const BaseItem& item, int lockLevel);
    // True when the key has no record, as a missing item is no gate.
    bool TryEnchantItemsWithCount(int itemKey, const BigWrapper& count) const { return CanAfford({{itemKey, count}}); }
    void ConsumeEnchantItems(const BaseItem& item, int lockLevel);
    void ConsumeItem(int itemKey, const BigWrapper& count);
    // The price of the gate at which the item stands; empty when it stands at none.
    OrderedMap<int, int> GetUnlockItemID(int key);
    bool IsUnLock(int key) { return IsContains(key) && !GetUnlockItemID(key).empty(); }
    // For gear and accessories only.
    bool CanUpgrade(int key);

    // Makes `count` attempts. Gives the key of the item made, or -1 when it cannot be done.
    int CombineInventoryItem(BaseItem& item, int count);
    // Makes as many attempts as the copies pay for. Gives the successes.
    int CombineInventoryItem(BaseItem& item);
    // The chance per million, the chance as a fraction, and the attempts that the copies pay for; -1 without a record.
    float GetCombinePercentage(int key) const;
    float GetCombinePercentageByDevide(int key) const;
    int GetCombineCount(int key) const;
    static bool TryCombine(float percentage);
    bool TryCombine(int key) const { return TryCombine(GetCombinePercentage(key)); }

    // Opens boxes in the next frame and shows what came out; the _Auto form in the popup that can be cancelled.
    void UseItem(int itemKey, int count = 1) { Life().Run(OpenBoxes(itemKey, count, false)); }
    void UseItem_Auto(int itemKey, int count) { Life().Run(OpenBoxes(itemKey, count, true)); }
    // The kinds of box of which the player holds some.
    std::vector<BaseItem*> GetRandomBoxItemList();

private:
    void Awake() override;
    void OnEnable() override;

    void Restore();
    void CompleteLoad();
    void Grant(const OnRequestAddItem& request);
    BaseItem* FindOrLog(int key);
    BaseItem* FindNeighbour(int key, int direction);

    void BindSlots();
    void ReapplyEquipment();
    Reactive<int>* SingleSlot(EItemTypes type);
    ReactiveList<int>* AccessoryList(EItemTypes type);
    bool PutOn(const BaseItem& item);

    void Enchant(const OnRequestEnchantItem& request);
    void Combine(const OnRequestCombineItem& request);
    Task<> CombineAll(OnRequestCombineItemAll request);
    Task<> OpenBoxes(int itemKey, int count, bool isCancelable);

    OrderedMap<int, BaseItem> _items;
    bool _isInitialized = false;
    Reactive<int> _weapon, _armor, _helmet, _glove;
    ReactiveList<int> _necklaces, _rings, _earrings;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
