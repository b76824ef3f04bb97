#pragma once

#include <optional>
#include <string>

#include "data/tables/growth_tables.h"
#include "engine/scene/singleton.h"
#include "growth/locks/lock_checker.h"
#include "growth/stats/stat_modifier.h"

namespace lf {

// The saved form of the points on one stat.
struct LevelUpStatConfig {
    int Key = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(LevelUpStatConfig, (), (Key, Level))

// A stat on which points are spent, one for each level.
class LevelUpStat : public StatModifierProvider {
public:
    explicit LevelUpStat(const LevelUpStatDataField& row) : _row(row) {}

    int Key() const { return _row.Key; }
    const LevelUpStatDataField& Peek() const { return _row; }
    EStats GetStats() const { return _row.Stat_Type; }
    const Reactive<int>& Level() const { return _level; }
    // Multiplied as big numbers: a 32-bit product of a high level and a large step would wrap to a negative bonus.
    BigWrapper StatValue() const { return BigWrapper(_level.Value()) * _row.LevelUp_Stat; }
    // Both the save key and the modifier's id.
    std::string UniqueIdentifier() const;
    // Throws before the first load has completed.
    const LockChecker& GetLockChecker() const { return _lockChecker.value(); }

private:
    friend class LevelupStatSystem;
    void RestoreState();
    void SetLevel(int level);
    void ObserveLock();

    const LevelUpStatDataField& _row;
    Reactive<int> _level;
    std::optional<LockChecker> _lockChecker;
};

// Spends the stat points of character levels, and takes them back for diamonds. It keeps each stat's lock for the
// screens, but does not refuse requests because of it.
class LevelupStatSystem : public PersistentSingleton<LevelupStatSystem> {
public:
    // The cost is in points. Levels that the cap cuts off are not paid for.
    struct OnRequestLevelUpStatLevelUp {
        EStats Stats = EStats::None;
        int LevelAmount = 0;
        BigWrapper Cost;
    };
    struct OnLevelUpedLevelUpStat {
        EStats Stats = EStats::None;
        int LevelAmount = 0;
    };

    const OrderedMap<EStats, LevelUpStat>& LevelUpStats() const { return _levelUpStats; }
    // -1 for a stat that takes no points.
    int GetStatLevel(EStats stat) const;
    int GetStatMaxLevel(EStats stat) const;
    BigWrapper GetStatValue(EStats stat) const;
    BigWrapper GetStatValueForUI(EStats stat) const;
    bool IsMaxLevel(EStats stat) const { return GetStatLevel(stat) >= GetStatMaxLevel(stat); }
    const LockChecker& GetLockChecker(EStats stat) const { return _levelUpStats.at(stat).GetLockChecker(); }

    bool IsCanResetLevel(EStats stat) const;
    void ResetLevel(EStats stat);

private:
    void Awake() override;
    void OnEnable() override;
    void Restore();
    void ApplyStats();
    void SpendPoints(const OnRequestLevelUpStatLevelUp& request);

    OrderedMap<EStats, LevelUpStat> _levelUpStats;
    Scope _bindings;
};

}  // namespace lf
