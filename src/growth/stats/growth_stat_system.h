#pragma once

#include <string>

#include "contracts/progress_events.h"
#include "data/tables/growth_tables.h"
#include "engine/scene/singleton.h"
#include "growth/stats/stat_modifier.h"

namespace lf {

// The saved form of one training.
struct GrowthStatConfig {
    int Key = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(GrowthStatConfig, (), (Key, Level))

// The training of one stat: a level that is bought with gold.
class GrowthStats : public StatModifierProvider {
public:
    explicit GrowthStats(const GrowthDataField& row) : _row(row) {}

    int Key() const { return _row.Key; }
    const GrowthDataField& Peek() const { return _row; }
    EStats GetStats() const { return _row.Stat_Type; }
    const Reactive<BigWrapper>& Level() const { return _level; }
    BigWrapper StatValue() const { return _level.Value() * _row.LevelUp_Stat; }
    // Both the save key and the modifier's id.
    std::string UniqueIdentifier() const;

private:
    friend class GrowthStatSystem;
    void RestoreState();
    void SetLevel(int level);

    const GrowthDataField& _row;
    Reactive<BigWrapper> _level;
};

// Sells levels of single stats for gold. Except for the prices, the queries need a stat that can be trained.
class GrowthStatSystem : public PersistentSingleton<GrowthStatSystem> {
public:
    using OnLevelChanged = progress_events::OnLevelChanged;
    // The whole cost is taken even when the cap cuts the levels short.
    struct OnRequestGrowthStatLevelUp {
        EStats Stats = EStats::None;
        int LevelAmount = 0;
        BigWrapper Cost;
    };

    bool CanTrain(EStats stat) const { return _growthStats.contains(stat); }
    const GrowthStats& GetGrowthStats(EStats stat) const { return _growthStats.at(stat); }
    const BigWrapper& GetStatLevel(EStats stat) const { return GetGrowthStats(stat).Level().Value(); }
    int GetStatMaxLevel(EStats stat) const { return GetGrowthStats(stat).Peek().MaxLv; }
    BigWrapper GetStatValue(EStats stat) const { return GetGrowthStats(stat).StatValue(); }
    BigWrapper GetStatValueForUI(EStats stat) const;
    bool IsMaxLevel(EStats stat) const { return GetStatLevel(stat) >= GetStatMaxLevel(stat); }
    bool ShouldLock(EStats stat) const;

    // Prices in gold; -1 for a stat that cannot be trained.
    BigWrapper GetStatNextCost(EStats stat, EPlayerStatLevelType playerStatLevelType) const;
    // Of the one level that lies `plusLevel` above the current one.
    BigWrapper GetStatNextCost(EStats stat, int plusLevel) const;
    // Of the next 10 or 100 levels together.
    BigWrapper GetStatBulkCost(EStats stat, int plusLevel) const;
    bool GetStatEnoughCost(EStats stat, EPlayerStatLevelType playerStatLevelType) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Restore();
    void ApplyStats();
    void Train(const OnRequestGrowthStatLevelUp& request);

    OrderedMap<EStats, GrowthStats> _growthStats;
    int _correction = 0;
    int _pricedLevelsOf10 = 0;
    int _pricedLevelsOf100 = 0;
    Scope _bindings;
};

}  // namespace lf
