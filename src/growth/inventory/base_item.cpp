/*
 * Keeps one item's level, lock level, quantity and stat options, saves them, and turns them into
 * stat modifiers. RestoreState loads the record and then registers the observers that save later
 * changes of level, lock level and quantity; ObserveUpdate adds the ones that announce changes.
 * Stats come from the item's table row as a base plus an amount per level, scaled by the buff for
 * its kind. AddStatModify and RemoveStatModify build their lists with the same function, so that
 * the IDs agree.
 */
#include "growth/inventory/base_item.h"

#include <algorithm>
#include <array>

#include "contracts/inventory_events.h"
#include "contracts/item_config.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/tables/config_table.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/item_level_buff_system.h"
#include "growth/stats/basis_points.h"

namespace lf {
namespace {

// Ties a stat to two columns of the item table through member pointers, so that one formula serves
// all stats. The size of the array below must match its entries, as a missing one would leave null
// pointers to read through.
struct CarriedStat {
    EStats stat;
    int ItemDataField::* base;
    int ItemDataField::* perLevel;
};

// The stats that items carry, in the order in which their modifiers are sent, with their base and per-level columns.
constexpr std::array<CarriedStat, 13> CarriedStats{{
    {EStats::ATK, &ItemDataField::ATK, &ItemDataField::LevelUp_Stat_ATK},
    {EStats::ATKAdd, &ItemDataField::ATKAdd, &ItemDataField::LevelUp_Stat_ATKAdd},
    {EStats::DEF, &ItemDataField::DEF, &ItemDataField::LevelUp_DEF},
    {EStats::DEFAdd, &ItemDataField::DEFAdd, &ItemDataField::LevelUp_DEFAdd},
    {EStats::Penetration, &ItemDataField::Penetration, &ItemDataField::LevelUp_Penetration},
    {EStats::HP, &ItemDataField::HP, &ItemDataField::LevelUp_HP},
    {EStats::HPAdd, &ItemDataField::HPAdd, &ItemDataField::LevelUp_HPAdd},
    {EStats::Hit, &ItemDataField::Hit, &ItemDataField::LevelUp_Hit},
    {EStats::ATKAddAccessorie, &ItemDataField::ATKAddAccessorie, &ItemDataField::LevelUp_ATKAccessorie},
    {EStats::DEFAddAccessorie, &ItemDataField::DEFAddAccessorie, &ItemDataField::LevelUp_DEFAddAccessorie},
    {EStats::HPAddAccessorie, &ItemDataField::HPAddAccessorie, &ItemDataField::LevelUp_HPAddAccessorie},
    {EStats::ATKAddPet, &ItemDataField::ATKAddPet, &ItemDataField::LevelUp_ATKAddPet},
    {EStats::DEFAddPet, &ItemDataField::DEFAddPet, &ItemDataField::LevelUp_DEFAddPet},
}};

// Items with fewer levels than this never count as over-enchanted.
constexpr int FewestLevelsWithTwoPhases = 12;

// Used when no record is stored. Only gold starts with a quantity, and that is 0 if the config
// table or its entry is missing.
ItemConfig NewPlayersRecord(EItemTypes type) {
    ItemConfig record{.LockLevel = 1};
    const auto* config = DatabaseManager::Instance().GetTable<ConfigDataTable>();
    if (type == EItemTypes::Gold && config) record.Quantity = config->GetOr("Base_Gold", 0);
    return record;
}

}  // namespace

// Serves as the save key and as the start of the modifier IDs. Two items with the same value would
// share a record and replace each other's place in both.
std::string BaseItem::UniqueIdentifier() const { return save_keys::Item(Key()); }

bool BaseItem::IsGearKind(EItemTypes kind) {
    using enum EItemTypes;
    return kind == Weapon || kind == Armor || kind == Helmet || kind == Glove;
}

bool BaseItem::IsAccessorie() const {
    using enum EItemTypes;
    return ItemType() == Necklace || ItemType() == Ring || ItemType() == Earring;
}

bool BaseItem::TryTake(const BigWrapper& count) {
    // A negative count is refused, because adding its opposite would raise the quantity.
    if (count < 0 || !Has(count)) return false;
    Add(-count);
    return true;
}

void BaseItem::RestoreState() {
    // Observers from an earlier load must go first, or the sets below would store a half-restored
    // record. This also drops those of ObserveUpdate, which has to be called again after a
    // restore.
    _observers.Clear();
    const auto stored = SaveManager::Get<ItemConfig>(UniqueIdentifier());
    const ItemConfig record = stored ? *stored : NewPlayersRecord(ItemType());
    _level.Set(record.Level);
    // The upper limit is applied last and wins if LockCount is below 1, a case in which std::clamp
    // would be undefined.
    _lockLevel.Set(std::min(std::max(record.LockLevel, 1), LockCount()));
    _quantity.Set(record.Quantity);
    _canUse.Set(record.CanUse);
    _statOptions = record.StatOptions.value_or(std::map<int, int>{});

    _observers.Observe(_quantity, [this](const BigWrapper& quantity) {
        // Owning the item once makes it usable for good: nothing here sets the flag back when the
        // quantity returns to 0.
        if (quantity > 0) _canUse.Set(true);
    });
    const auto store = [this] { CaptureState(); };
    // The usable flag has no storing observer of its own and is written along with the next save
    // of the record.
    _observers.Observe(_level.Changed(), store);
    _observers.Observe(_lockLevel.Changed(), store);
    _observers.Observe(_quantity.Changed(), store);
    store();
}

void BaseItem::CaptureState() const {
    // The values are given by position and must follow the order of the fields in ItemConfig.
    SaveManager::TrySet(UniqueIdentifier(), ItemConfig{Key(), _level.Value(), _lockLevel.Value(), _quantity.Value(),
                                                       _canUse.Value(), _statOptions});
}

void BaseItem::ObserveUpdate() {
    const auto announce = [] { TriggerEvent(inventory_events::OnUpdatedItem{}); };
    _observers.Observe(_level, announce);
    _observers.Observe(_lockLevel, announce);
    _observers.Observe(_quantity, announce);
    _observers.Observe(_canUse, announce);
}

BigWrapper BaseItem::Calced(int ItemDataField::* base, int ItemDataField::* perLevel, const BigWrapper& level) const {
    // A base of 100 with 5 per level gives 150 at level 10, and level 0 gives the base alone.
    return BigWrapper(_row.*base) + BigWrapper(_row.*perLevel) * level;
}

BigWrapper BaseItem::CalcedAtk() const { return Calced(&ItemDataField::ATK, &ItemDataField::LevelUp_Stat_ATK); }
BigWrapper BaseItem::CalcedAtkAdd() const {
    return Calced(&ItemDataField::ATKAdd, &ItemDataField::LevelUp_Stat_ATKAdd);
}
BigWrapper BaseItem::CalcedDef() const { return Calced(&ItemDataField::DEF, &ItemDataField::LevelUp_DEF); }
BigWrapper BaseItem::CalcedDefAdd() const { return Calced(&ItemDataField::DEFAdd, &ItemDataField::LevelUp_DEFAdd); }
BigWrapper BaseItem::CalcedPenetration() const {
    return Calced(&ItemDataField::Penetration, &ItemDataField::LevelUp_Penetration);
}
BigWrapper BaseItem::CalcedHp() const { return Calced(&ItemDataField::HP, &ItemDataField::LevelUp_HP); }
BigWrapper BaseItem::CalcedHpAdd() const { return Calced(&ItemDataField::HPAdd, &ItemDataField::LevelUp_HPAdd); }
BigWrapper BaseItem::CalcedHit() const { return Calced(&ItemDataField::Hit, &ItemDataField::LevelUp_Hit); }
BigWrapper BaseItem::CalcedAtkAddAccessorie() const {
    return Calced(&ItemDataField::ATKAddAccessorie, &ItemDataField::LevelUp_ATKAccessorie);
}
BigWrapper BaseItem::CalcedDefAddAccessorie() const {
    return Calced(&ItemDataField::DEFAddAccessorie, &ItemDataField::LevelUp_DEFAddAccessorie);
}
BigWrapper BaseItem::CalcedHpAddAccessorie() const {
    return Calced(&ItemDataField::HPAddAccessorie, &ItemDataField::LevelUp_HPAddAccessorie);
}
BigWrapper BaseItem::CalcedATKAddPet() const {
    return Calced(&ItemDataField::ATKAddPet, &ItemDataField::LevelUp_ATKAddPet);
}
BigWrapper BaseItem::CalcedDEFAddPet() const {
    return Calced(&ItemDataField::DEFAddPet, &ItemDataField::LevelUp_DEFAddPet);
}

IOption<BigWrapper> BaseItem::CalcedStat(EStats stat, const BigWrapper& level) const {
    const auto* carried = std::ranges::find(CarriedStats, stat, &CarriedStat::stat);
    // Empty means that items never carry this stat, which differs from a carried stat whose value
    // is 0.
    if (carried == CarriedStats.end()) return std::nullopt;
    return Calced(carried->base, carried->perLevel, level);
}

IOption<BigWrapper> BaseItem::GetStat(EStats stat, const BigWrapper& level) const {
    const auto value = CalcedStat(stat, level);
    if (!value) return std::nullopt;
    return *value * GetItemMuliplyStat(ItemType());
}

BigWrapper BaseItem::GetItemMuliplyStat(EItemTypes type) {
    if (!ItemLevelBuffSystem::IsTracked(type)) return 1;
    const double bonus = ItemLevelBuffSystem::Instance().GetMultiplyStat(type);
    // The bonus is counted in basis points, so 500 gives a factor of 1.05. A bonus of zero or less
    // counts as 1.
    return 1 + (bonus > 0 ? bonus : 1) * double{FromBasisPoints(1)};
}

// The rows come in the order of their slots. A key that is no longer in the table is left out, so
// the result can be shorter than the stored options.
std::vector<const StatOptionDataField*> BaseItem::OptionRows() const {
    std::vector<const StatOptionDataField*> rows;
    for (const auto& [slot, key] : _statOptions) {
        if (const auto* row = FindRow<StatOptionDataTable>(key)) rows.push_back(row);
    }
    return rows;
}

bool BaseItem::HasOptionBonus() const {
    // Hero itself does not count; only the grades above it do.
    const auto isHigh = [](const StatOptionDataField* option) { return option->Grade > EGrade::Hero; };
    return std::ranges::count_if(OptionRows(), isHigh) >= HighOptionsForBonus;
}

std::vector<BaseItem::ModifierOnStat> BaseItem::Modifiers(bool withBonus) const {
    const std::string id = UniqueIdentifier();
    std::vector<ModifierOnStat> modifiers;
    modifiers.reserve(std::size(CarriedStats));
    // Each carried stat gets an entry, even at 0. They can share the item's ID because each one
    // belongs to a different stat.
    for (const auto& carried : CarriedStats) modifiers.push_back({carried.stat, {id, GetStatValue(carried.stat)}});
    for (int number = 0; const auto* option : OptionRows()) {
        // Options are numbered by their place among the rows found, not by slot: slots 0 and 2 get
        // the endings 0 and 1. The number keeps two options on the same stat apart.
        modifiers.push_back({option->StatType, {fmt::format("{}_StatOption_{}", id, number++), option->LevelUpStat}});
    }
    if (withBonus) modifiers.push_back({_row.OptionHaveStat_Type, {id + "_OptionHaveStat", _row.OptionHave_Stat}});
    return modifiers;
}

void BaseItem::AddStatModify() const {
    for (const auto& [stat, modifier] : Modifiers(HasOptionBonus())) RequestAddStatModifier(stat, modifier);
}

void BaseItem::RemoveStatModify() const {
    // The bonus is always included, so that it is taken away even if the options no longer earn
    // it. The list is built from the present options, so the modifiers must be removed before
    // SwitchStatOption changes them.
    for (const auto& [stat, modifier] : Modifiers(true)) RequestRemoveStatModifier(stat, modifier.ID);
}

BigWrapper BaseItem::EnchantCost() const {
    return GrowGeometrically(_row.Base_EnchantStone, _row.ExponentValue_EnchantStone, _level.Value().ToI32()).Round();
}

BigWrapper BaseItem::PieceCost() const {
    return GrowGeometrically(_row.Base_Piece, _row.ExponentValue_Piece, _level.Value().ToI32()).Round();
}

BigWrapper BaseItem::OriginPieceCost() const {
    return GrowGeometrically(_row.Base_OriginPiece, _row.ExponentValue_OriginPiece, _level.Value().ToI32()).Round();
}

bool BaseItem::IsOverEncahnt() const {
    // The half is a whole-number division: with a maximum of 15 the second phase starts at level
    // 7, and with 10 there is none.
    return (IsAccessorie() || IsPet()) && _row.MaxLv >= FewestLevelsWithTwoPhases && _level.Value() >= _row.MaxLv / 2;
}

// Takes no payment and does nothing at the maximum. The costs above depend on the current level,
// so they must be read before this call.
void BaseItem::LevelUpItem() {
    if (!IsMaxLevel()) _level.Set(_level.Value() + 1);
}

void BaseItem::LockLevelUp() {
    if (_lockLevel.Value() < LockCount()) _lockLevel.Set(_lockLevel.Value() + 1);
}

void BaseItem::SwitchStatOption(int index, int optionKey) {
    _statOptions[index] = optionKey;
    // The options are a plain map without observers, so the change has to be stored by hand. No
    // update is announced, and the stat modifiers are left to the caller.
    CaptureState();
}

}  // namespace lf
