/*
 * Turns stat points into levels on single stats, and those levels into bonuses for StatSystem.
 * OnLoaded restores the levels and OnLoadCompleted sends the bonuses; after that, a spend or a
 * reset goes through SetLevel, which saves the level and updates the modifier. The bindings made
 * in ApplyStats carry the modifier on to StatSystem, which recomputes the final stats. StatSystem
 * holds the points, and the inventory holds the diamonds that a reset costs.
 */
#include "growth/stats/levelup_stat_system.h"

#include "contracts/item_keys.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/tables/database_manager.h"
#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stat_system.h"
#include "growth/stats/stats_extensions.h"

namespace lf {
namespace {

BigWrapper ResetPrice() { return StatSystem::Instance().LevelUp_StatPoint_Reset_Need_Cash(); }

}  // namespace

std::string LevelUpStat::UniqueIdentifier() const { return save_keys::LevelUpStats(Key()); }

void LevelUpStat::RestoreState() {
    // Without a save the level is 0. A saved level above MaxLv stays as it is until the next
    // SpendPoints.
    SetLevel(SaveManager::Get<LevelUpStatConfig>(UniqueIdentifier()).value_or(LevelUpStatConfig{}).Level);
}

void LevelUpStat::SetLevel(int level) {
    SaveManager::TrySet(UniqueIdentifier(), LevelUpStatConfig{Key(), level});
    _level.Set(level);
    // StatValue reads _level, so the level has to be set first: level 3 with a step of 50 sends
    // 150.
    SetModifier({UniqueIdentifier(), StatValue()});
}

void LevelUpStat::ObserveLock() {
    if (!_lockChecker) _lockChecker.emplace(_row.LockType, _row.LockValue, _row.LockName);
    _lockChecker->StartObserve();
}

void LevelupStatSystem::Awake() {
    for (const auto& [key, row] : Table<LevelUpStatDataTable>().Fields) {
        // The record keeps a reference to its row, so the table must outlive it.
        if (!_levelUpStats.try_emplace(row.Stat_Type, row).second) {
            throw TableError(fmt::format("{}: row {} repeats a Stat_Type", LevelUpStatDataTable::Name, key));
        }
    }
}

void LevelupStatSystem::OnEnable() {
    WhileEnabled().Listen(this, &LevelupStatSystem::SpendPoints);
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { ApplyStats(); });
}

void LevelupStatSystem::Restore() {
    // With the old bindings in place, a changed level would go out at once, and ApplyStats would
    // then subscribe a second time.
    _bindings.Clear();
    for (auto& [stat, record] : _levelUpStats) record.RestoreState();
}

void LevelupStatSystem::ApplyStats() {
    for (auto& [stat, record] : _levelUpStats) {
        _bindings.Add(record.SendModifierTo(stat));
        record.ObserveLock();
    }
    TriggerEvent(StatSystem::OnUpdateStat{});
}

void LevelupStatSystem::SpendPoints(const OnRequestLevelUpStatLevelUp& request) {
    LevelUpStat* record = _levelUpStats.Find(request.Stats);
    StatSystem& stats = StatSystem::Instance();
    if (!record || stats.StatPoint().Value() < request.Cost) return;
    const int level = record->Level().Value();
    const int maxLevel = record->Peek().MaxLv;
    // The levels that the cap cuts off are not paid for; a level above a lowered cap comes down to it and pays back.
    const int granted = request.LevelAmount - std::max(0, level + request.LevelAmount - maxLevel);
    // Level 95, cap 100, 10 levels for 10 points: 5 are granted for a charge of 5. Level 100, cap
    // lowered to 80, same request: granted is -20 and so is the charge.
    const BigWrapper charge = request.Cost - (request.LevelAmount - granted);
    // The charge is at most Cost, which the balance was found to cover, so the spend goes through.
    // TrySpendStatPoints refuses negative amounts, hence the event for a refund.
    if (charge >= 0) {
        (void)stats.TrySpendStatPoints(charge);
    } else {
        TriggerEvent(StatSystem::OnRequestResetStatPoint{(-charge).ToU64()});
    }

    record->SetLevel(std::min(level + granted, maxLevel));
    TriggerEvent(StatSystem::OnUpdateStat{});
    TriggerEvent(OnLevelUpedLevelUpStat{request.Stats, granted});
}

bool LevelupStatSystem::IsCanResetLevel(EStats stat) const {
    return _levelUpStats.contains(stat) && InventorySystem::Instance().ContainsItem(item_keys::Diamond, ResetPrice());
}

void LevelupStatSystem::ResetLevel(EStats stat) {
    LevelUpStat* record = _levelUpStats.Find(stat);
    if (!record) return;
    // A refused payment leaves both the level and the points untouched.
    if (!InventorySystem::Instance().RemoveItems(item_keys::Diamond, ResetPrice(), "levelUpStat_" + ToText(stat)))
        return;

    // The level must be read before SetLevel(0) clears it: level 40 gives back 40 points.
    TriggerEvent(StatSystem::OnRequestResetStatPoint{static_cast<std::uint64_t>(record->Level().Value())});
    record->SetLevel(0);
    TriggerEvent(StatSystem::OnUpdateStat{});
}

int LevelupStatSystem::GetStatLevel(EStats stat) const {
    const LevelUpStat* record = _levelUpStats.Find(stat);
    // As GetStatMaxLevel also gives -1 here, IsMaxLevel is true for a stat without a record.
    return record ? record->Level().Value() : -1;
}

int LevelupStatSystem::GetStatMaxLevel(EStats stat) const {
    const LevelUpStat* record = _levelUpStats.Find(stat);
    return record ? record->Peek().MaxLv : -1;
}

BigWrapper LevelupStatSystem::GetStatValue(EStats stat) const {
    const LevelUpStat* record = _levelUpStats.Find(stat);
    return record ? record->StatValue() : 0;
}

BigWrapper LevelupStatSystem::GetStatValueForUI(EStats stat) const {
    return StatsExtensions::GetPercent(stat, GetStatValue(stat));
}

}  // namespace lf
