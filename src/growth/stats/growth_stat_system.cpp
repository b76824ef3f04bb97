/*
 * Holds one trainable record for each stat in the growth table, sells its levels for gold and
 * works out the prices. A load first restores the levels and later sends each record's modifier to
 * its stat. Training checks the cap, takes the gold, and only then saves the level and announces
 * the change. Single levels are priced by a power curve, bulk purchases by the area under it.
 */
#include "growth/stats/growth_stat_system.h"

#include "contracts/item_keys.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/rules/lock_rules.h"
#include "data/save/save_manager.h"
#include "data/tables/config_table.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/basis_points.h"
#include "growth/stats/stats_extensions.h"

namespace lf {

std::string GrowthStats::UniqueIdentifier() const { return save_keys::GrowthStat(Key()); }

void GrowthStats::RestoreState() {
    // A stat without a save entry starts from a default config, at level 0.
    SetLevel(SaveManager::Get<GrowthStatConfig>(UniqueIdentifier()).value_or(GrowthStatConfig{}).Level);
}

void GrowthStats::SetLevel(int level) {
    SaveManager::TrySet(UniqueIdentifier(), GrowthStatConfig{Key(), level});
    _level.Set(level);
    // StatValue reads the level, so the modifier is built after the level is set.
    SetModifier({UniqueIdentifier(), StatValue()});
}

void GrowthStatSystem::Awake() {
    for (const auto& [key, row] : Table<GrowthDataTable>().Fields) {
        // Records are keyed by stat, so a second row for the same stat could never be reached; it
        // stops the start-up with an error instead.
        if (!_growthStats.try_emplace(row.Stat_Type, row).second) {
            throw TableError(fmt::format("{}: row {} repeats a Stat_Type", GrowthDataTable::Name, key));
        }
    }

    const auto* config = DatabaseManager::Instance().GetTable<ConfigDataTable>();
    if (!config) return Log::Error("Config 테이블이 없습니다.");
    _correction = static_cast<int>(config->Get("Growth_CorrectionValue"));
    _pricedLevelsOf10 = static_cast<int>(config->Get("Growth_GrowthLevel_10"));
    _pricedLevelsOf100 = static_cast<int>(config->Get("Growth_GrowthLevel_100"));
}

void GrowthStatSystem::OnEnable() {
    WhileEnabled().Listen(this, &GrowthStatSystem::Train);
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { ApplyStats(); });
}

void GrowthStatSystem::Restore() {
    // ApplyStats adds a fresh set of bindings after each load, so those of the previous load are
    // dropped here.
    _bindings.Clear();
    for (auto& [stat, record] : _growthStats) record.RestoreState();
}

void GrowthStatSystem::ApplyStats() {
    for (const auto& [stat, record] : _growthStats) _bindings.Add(record.SendModifierTo(stat));
    // One event after the loop covers all the stats.
    TriggerEvent(stat_events::OnUpdateStat{});
}

void GrowthStatSystem::Train(const OnRequestGrowthStatLevelUp& request) {
    GrowthStats& record = _growthStats.at(request.Stats);
    const int level = record.Level().Value().ToI32();
    // At level 95 of 100, a request for 10 grants 5. At the cap it grants 0 and returns before any
    // gold is taken.
    const int granted = std::min(request.LevelAmount, record.Peek().MaxLv - level);
    if (granted <= 0) return;
    const std::string spendId = "growthStateLevelUp_" + ToText(request.Stats);
    // If the gold cannot be removed, the level stays and no event is sent.
    if (!InventorySystem::Instance().RemoveItems(item_keys::Gold, request.Cost, spendId)) return;

    record.SetLevel(level + granted);
    TriggerEvent(stat_events::OnUpdateStat{});
    TriggerEvent(OnLevelChanged{request.Stats, granted, record.Level().Value()});
}

BigWrapper GrowthStatSystem::GetStatValueForUI(EStats stat) const {
    return StatsExtensions::GetPercent(stat, GetStatValue(stat));
}

bool GrowthStatSystem::ShouldLock(EStats stat) const {
    const GrowthDataField& row = GetGrowthStats(stat).Peek();
    // The qualifier is needed because the member function hides the free function of the same
    // name.
    return lf::ShouldLock(row.LockType, row.LockValue);
}

BigWrapper GrowthStatSystem::GetStatNextCost(EStats stat, EPlayerStatLevelType playerStatLevelType) const {
    const int levels = ToInt(playerStatLevelType);
    if (levels == 0) throw std::out_of_range("playerStatLevelType");
    // One level uses the exact curve; larger purchases use the bulk formula.
    return levels == 1 ? GetStatNextCost(stat, levels) : GetStatBulkCost(stat, levels);
}

BigWrapper GrowthStatSystem::GetStatNextCost(EStats stat, int plusLevel) const {
    if (!CanTrain(stat)) return -1;
    const GrowthDataField& row = GetGrowthStats(stat).Peek();
    const double exponent = BigWrapper(FromBasisPoints(row.ExponentValue_Gold)).ToF32();
    // With a Base_Gold of 100 and an exponent value of 15000, the step from level 3 to 4 costs
    // about 100 x 4^1.5 = 800.
    return row.Base_Gold * (GetStatLevel(stat) + plusLevel).Pow(exponent);
}

// The integral of the single level's price, times a correction.
BigWrapper GrowthStatSystem::GetStatBulkCost(EStats stat, int plusLevel) const {
    if (!CanTrain(stat)) return -1;
    const GrowthDataField& row = GetGrowthStats(stat).Peek();
    const BigWrapper& level = GetStatLevel(stat);
    // The width of the area comes from the config and may differ from the number of levels bought.
    // Only 10 and 100 have one; another amount gives a width of 0 and so a price of 0.
    const int span = plusLevel == 100 ? _pricedLevelsOf100 : plusLevel == 10 ? _pricedLevelsOf10 : 0;
    // Integrating x^k gives x^(k+1) / (k+1), and this is k+1. For k = 1, level 10 and a width of
    // 10, the area is (400 - 100) / 2 = 150.
    const double exponent = FromBasisPoints(row.ExponentValue_Gold) + 1.0f;
    const BigWrapper area = ((level + span).Pow(exponent) - level.Pow(exponent)) / exponent;
    // The correction is in basis points, so 10000 leaves the price about as it is.
    return row.Base_Gold * area * FromBasisPoints(_correction);
}

bool GrowthStatSystem::GetStatEnoughCost(EStats stat, EPlayerStatLevelType playerStatLevelType) const {
    return InventorySystem::Instance().ContainsItem(item_keys::Gold, GetStatNextCost(stat, playerStatLevelType));
}

}  // namespace lf
