// The slots in which the hero wears gear and accessories.
#include <algorithm>
#include <array>

#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "growth/inventory/inventory_system.h"
#include "growth/pets/pet_system.h"

namespace lf {
namespace {

using enum EItemTypes;
// GetEquippedKeys gives the keys in this order. A new worn kind needs an entry here, in
// ReapplyOrder and in SingleSlot or AccessoryList.
constexpr std::array WornTypes{Weapon, Armor, Helmet, Glove, Necklace, Ring, Earring};
constexpr std::array ReapplyOrder{Weapon, Armor, Glove, Helmet, Necklace, Ring, Earring};

void AnnounceEquipped(const BaseItem& item) {
    TriggerEvent(InventorySystem::OnItemEquipped{item.Key()});
    TriggerEvent(InventorySystem::OnUpdatedItem{item.Key()});
    item.AddStatModify();
}

}  // namespace

// ReapplyEquipment reads the slots, so they must be bound to the save first; Restore sees to that
// before CompleteLoad runs.
void InventorySystem::BindSlots() {
    Life().Add(SaveUtils::GetOrSetAndObserve(_weapon, save_keys::PlayerWeapon));
    Life().Add(SaveUtils::GetOrSetAndObserve(_armor, save_keys::PlayerArmor));
    Life().Add(SaveUtils::GetOrSetAndObserve(_helmet, save_keys::PlayerHelmet));
    Life().Add(SaveUtils::GetOrSetAndObserve(_glove, save_keys::PlayerGlove));
    Life().Add(SaveUtils::GetOrSetAndObserve(_necklaces, save_keys::PlayerNecklaces));
    Life().Add(SaveUtils::GetOrSetAndObserve(_rings, save_keys::PlayerRings));
    Life().Add(SaveUtils::GetOrSetAndObserve(_earrings, save_keys::PlayerEarrings));
}

void InventorySystem::ReapplyEquipment() {
    for (EItemTypes type : ReapplyOrder) {
        // GetEquippedKeys gives a copy, so EquipItem may write to the slots during the loop.
        for (int key : GetEquippedKeys(type)) EquipItem(key);
    }
}

Reactive<int>* InventorySystem::SingleSlot(EItemTypes type) {
    switch (type) {
        case Weapon:
            return &_weapon;
        case Armor:
            return &_armor;
        case Helmet:
            return &_helmet;
        case Glove:
            return &_glove;
        default:
            return nullptr;
    }
}

ReactiveList<int>* InventorySystem::AccessoryList(EItemTypes type) {
    switch (type) {
        case Necklace:
            return &_necklaces;
        case Ring:
            return &_rings;
        case Earring:
            return &_earrings;
        default:
            return nullptr;
    }
}

// False for an accessory that is worn already or finds no room.
bool InventorySystem::PutOn(const BaseItem& item) {
    if (Reactive<int>* slot = SingleSlot(item.ItemType())) {
        const BaseItem* previous = SafeGetItem(slot->Value());
        slot->Set(item.Key());
        if (previous) {
            // When the worn item itself is put on again, as after loading, its modifiers are
            // withdrawn here and added back by AnnounceEquipped.
            previous->RemoveStatModify();
            TriggerEvent(OnItemUnequipped{previous->Key()});
        }
    } else if (ReactiveList<int>* list = AccessoryList(item.ItemType())) {
        // With three rings on, a fourth is refused; nothing is taken off to make room.
        if (list->Count() >= AccessorySlots || list->Contains(item.Key())) return false;
        list->Add(item.Key());
    }
    // Kinds with no slot, such as pets, get here too, so EquipItem sends their stats though no
    // slot changes.
    return true;
}

void InventorySystem::EquipItem(const BaseItem& item) {
    if (PutOn(item)) AnnounceEquipped(item);
}

// An accessory that found its list full is not worn, and so must not push its stats.
void InventorySystem::EquipItem(int key) {
    const BaseItem* item = SafeGetItem(key);
    // After loading, the accessories are in their lists already and PutOn refuses them; IsEquip
    // then lets their stats through.
    if (item && (PutOn(*item) || IsEquip(key))) AnnounceEquipped(*item);
}

// A single slot is emptied only for the item it holds: emptying it for another would leave the worn item's stats in
// force with nothing worn.
void InventorySystem::UnequipItem(const BaseItem& item) {
    const int key = item.Key();
    if (Reactive<int>* slot = SingleSlot(item.ItemType()); slot && slot->Value() == key) {
        slot->Set(0);
        TriggerEvent(OnItemUnequipped{key});
    } else if (ReactiveList<int>* list = AccessoryList(item.ItemType()); list && list->Count() > 0) {
        if (list->Remove(key)) TriggerEvent(OnItemUnequipped{key});
    } else {
        // Reached when the single slot holds another item, the accessory list is empty or the kind
        // has no slot. Nothing is announced or withdrawn.
        return;
    }
    TriggerEvent(OnUpdatedItem{key});
    item.RemoveStatModify();
}

void InventorySystem::UnequipItem(int key) {
    if (const BaseItem* item = SafeGetItem(key)) UnequipItem(*item);
}

bool InventorySystem::IsEquip(int key) {
    return std::ranges::any_of(WornTypes, [&](EItemTypes type) { return IsEquip(type, key); });
}

bool InventorySystem::IsEquip(EItemTypes type, int key) { return std::ranges::count(GetEquippedKeys(type), key) > 0; }

std::vector<int> InventorySystem::GetEquippedKeys(EItemTypes type) {
    // An empty slot gives a list with a single 0, not an empty list, so callers must expect that
    // key.
    if (const Reactive<int>* slot = SingleSlot(type)) return {slot->Value()};
    if (const ReactiveList<int>* list = AccessoryList(type)) return list->Items();
    return {};
}

std::vector<int> InventorySystem::GetEquippedKeys() {
    std::vector<int> keys;
    // The four gear slots fill the first four places even when empty: weapon 5 and ring 7 alone
    // give 5, 0, 0, 0, 7.
    for (EItemTypes type : WornTypes) std::ranges::copy(GetEquippedKeys(type), std::back_inserter(keys));
    return keys;
}

bool InventorySystem::IsInForce(int key) {
    // A pet has no slot, so IsEquip is false for it and the deck decides.
    return IsEquip(key) || PetSystem::Instance().ConfirmedPetDeck().Contains(key);
}

}  // namespace lf
