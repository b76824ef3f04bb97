#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "engine/core/reactive.h"
#include "engine/core/scope.h"
#include "foundation/big_wrapper.h"
#include "foundation/option.h"
#include "growth/stats/stat_modifier.h"

namespace lf {

// What the player has of one row of the item table, be it gear, a pet, a box, a book or a currency. The record stores
// itself at every change, and works out its stats and the price of its next level.
class BaseItem {
public:
    // Options above Hero that an item needs for its bonus stat.
    static constexpr int HighOptionsForBonus = 4;

    explicit BaseItem(const ItemDataField& row) : _row(row) {}

    int Key() const { return _row.Key; }
    const ItemDataField& Peek() const { return _row; }
    EItemTypes ItemType() const { return _row.Type; }
    EGrade Grade() const { return _row.Grade; }
    const std::string& Icon() const { return _row.Icon; }
    // Both the save key and the id of the modifiers.
    std::string UniqueIdentifier() const;
    // Weapon, armour, helmet or glove: the gear of which the hero wears one piece of each kind.
    static bool IsGearKind(EItemTypes kind);
    bool IsEquipment() const { return IsGearKind(ItemType()); }
    bool IsAccessorie() const;
    bool IsPet() const { return ItemType() == EItemTypes::Pet; }

    const Reactive<BigWrapper>& Level() const { return _level; }
    // The current entry of LevelUpLocks, from 1.
    const Reactive<int>& LockLevel() const { return _lockLevel; }
    const Reactive<BigWrapper>& Quantity() const { return _quantity; }
    // Whether the player has ever held one.
    const Reactive<bool>& CanUse() const { return _canUse; }
    // Stat option keys by slot.
    const std::map<int, int>& StatOptions() const { return _statOptions; }

    // These go past the inventory's analytics.
    bool Has(const BigWrapper& count) const { return _quantity.Value() >= count; }
    void Add(const BigWrapper& count) { _quantity.Set(_quantity.Value() + count); }
    // Takes all of the count or nothing.
    bool TryTake(const BigWrapper& count);

    // Loads the record; from then on it stores itself.
    void RestoreState();
    void CaptureState() const;
    // From now on each change raises OnUpdatedItem with the key 0.
    void ObserveUpdate();

    // The thirteen stats that items carry, before the collection multiplier: base + per level x Level.
    BigWrapper CalcedAtk() const;
    BigWrapper CalcedAtkAdd() const;
    BigWrapper CalcedDef() const;
    BigWrapper CalcedDefAdd() const;
    BigWrapper CalcedPenetration() const;
    BigWrapper CalcedHp() const;
    BigWrapper CalcedHpAdd() const;
    BigWrapper CalcedHit() const;
    BigWrapper CalcedAtkAddAccessorie() const;
    BigWrapper CalcedDefAddAccessorie() const;
    BigWrapper CalcedHpAddAccessorie() const;
    BigWrapper CalcedATKAddPet() const;
    BigWrapper CalcedDEFAddPet() const;
    // One of those by its stat; none for a stat that items do not carry.
    IOption<BigWrapper> CalcedStat(EStats stat) const { return CalcedStat(stat, _level.Value()); }
    // The same at another level, as a screen shows it for the level that it has been told of.
    IOption<BigWrapper> CalcedStat(EStats stat, const BigWrapper& level) const;
    // With the multiplier. For a stat that items do not carry, GetStatValue gives 1.
    IOption<BigWrapper> GetStat(EStats stat) const { return GetStat(stat, _level.Value()); }
    IOption<BigWrapper> GetStat(EStats stat, const BigWrapper& level) const;
    BigWrapper GetStatValue(EStats stat) const { return GetStat(stat).value_or(1); }
    BigWrapper GetStatValue(EStats stat, const BigWrapper& level) const { return GetStat(stat, level).value_or(1); }
    static BigWrapper GetItemMuliplyStat(EItemTypes type);
    // Sends the item's stats and options to the hero, or takes them back. Withdraw them before changing options.
    void AddStatModify() const;
    void RemoveStatModify() const;

    // The next level's price in enchant stones, in copies of the item, and in origin stones.
    BigWrapper EnchantCost() const;
    BigWrapper PieceCost() const;
    BigWrapper OriginPieceCost() const;
    bool IsMaxLevel() const { return _level.Value() >= _row.MaxLv; }
    // Whether an accessory or pet is in the second half of its levels.
    bool IsOverEncahnt() const;
    void LevelUpItem();

    // The level gates: the current one, or entry number `lockLevel` (from 1).
    const LevelUpLock& GetCurrentLevelUnLock() const { return GetCurrentLevelUnLock(_lockLevel.Value()); }
    const LevelUpLock& GetCurrentLevelUnLock(int lockLevel) const { return _row.LevelUpLocks.at(lockLevel - 1); }
    int GetCurrentLockLevel() const { return GetCurrentLevelUnLock().UnLockLevel; }
    int GetCurrentLockLevel(int lockLevel) const { return GetCurrentLevelUnLock(lockLevel).UnLockLevel; }
    const std::vector<UnlockItem>& GetCurrentLevelUnLockItems() const { return GetCurrentLevelUnLock().UnlockItems; }
    const std::vector<UnlockItem>& GetCurrentLevelUnLockItems(int lockLevel) const {
        return GetCurrentLevelUnLock(lockLevel).UnlockItems;
    }
    void LockLevelUp();

    bool CanCombine() const { return _row.Combine_Cnt > 0 && Has(_row.Combine_Cnt); }
    bool CanOptionChange() const { return _row.OptionHave && _level.Value() > GetCurrentLockLevel(1); }
    void SwitchStatOption(int index, int optionKey);
    // Whether the options earn the row's bonus stat.
    bool HasOptionBonus() const;

private:
    struct ModifierOnStat {
        EStats stat;
        StatModifier modifier;
    };

    BigWrapper Calced(int ItemDataField::* base, int ItemDataField::* perLevel) const {
        return Calced(base, perLevel, _level.Value());
    }
    BigWrapper Calced(int ItemDataField::* base, int ItemDataField::* perLevel, const BigWrapper& level) const;
    std::vector<const StatOptionDataField*> OptionRows() const;
    std::vector<ModifierOnStat> Modifiers(bool withBonus) const;
    int LockCount() const { return static_cast<int>(_row.LevelUpLocks.size()); }

    const ItemDataField& _row;
    Reactive<BigWrapper> _level;
    Reactive<int> _lockLevel;
    Reactive<BigWrapper> _quantity;
    Reactive<bool> _canUse;
    std::map<int, int> _statOptions;
    Scope _observers;
};

}  // namespace lf
