#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

#include <boost/describe/class.hpp>

#include "contracts/progress_events.h"
#include "engine/scene/singleton.h"
#include "growth/stats/stat_mediator.h"

namespace lf {

// What the level migration reads of a save of the earlier layout.
class IReadonlyPlayerStatConfig {
public:
    virtual BigWrapper NextExp() const = 0;
    virtual BigWrapper CurrentLevel() const = 0;
    virtual BigWrapper CurrentStatPoint() const = 0;

protected:
    ~IReadonlyPlayerStatConfig() = default;
};

// Level and stat points as saves of the earlier layout hold them. The field names are those of the stored record.
struct PlayerStatConfig final : IReadonlyPlayerStatConfig {
    BigWrapper NextEXP;
    BigWrapper Level;
    BigWrapper StatPoint;

    BigWrapper NextExp() const override { return NextEXP; }
    BigWrapper CurrentLevel() const override { return Level; }
    BigWrapper CurrentStatPoint() const override { return StatPoint; }
};
BOOST_DESCRIBE_STRUCT(PlayerStatConfig, (), (NextEXP, Level, StatPoint))

// Owns the hero's stats and level. Every source of growth sends it named modifiers, from which it computes the final
// stats that the battle uses. Modifiers are not saved: each source sends its own again after every load.
class StatSystem : public PersistentSingleton<StatSystem> {
public:
    using StatModifier = lf::StatModifier;
    using OnRequestAddStatModifier = stat_events::OnRequestAddStatModifier;
    using OnRequestRemoveStatModifier = stat_events::OnRequestRemoveStatModifier;
    using OnRequestSwitchStatModifier = stat_events::OnRequestSwitchStatModifier;
    using OnUpdateStat = stat_events::OnUpdateStat;
    using OnLevelUpdated = progress_events::OnLevelUpdated;
    // Gives back the points of a stat that had this level.
    struct OnRequestResetStatPoint {
        std::uint64_t Level = 0;
    };

    // In the stat's own unit; -1 for a value that is no stat.
    BigWrapper GetStatValue(EStats stat) const;
    BigWrapper GetStatValueWithOutBaseValue(EStats stat) const;
    const std::map<EStats, Stats>& GetStats() const { return _stats; }
    const StatMediator& GetStatMediator() const { return _mediator; }
    static BigWrapper AdjustValue(const BigWrapper& value) { return value + 1; }

    // The final stats: 0 until the first update.
    const Reactive<BigWrapper>& FinalDamage() const { return _finalDamage; }
    const Reactive<BigWrapper>& HP() const { return _hp; }
    const Reactive<BigWrapper>& DEF() const { return _def; }
    const Reactive<BigWrapper>& HitPoint() const { return _hitPoint; }
    const Reactive<BigWrapper>& MissPoint() const { return _missPoint; }
    const Reactive<BigWrapper>& PenetrationPoint() const { return _penetrationPoint; }
    const Reactive<BigWrapper>& DEFPoint() const { return _defPoint; }  // no stat feeds it: always 0

    // Fractions, where 1 is 100 %.
    const BigWrapper& BaseHitPer() const { return _baseHitPer; }
    const BigWrapper& BasePenetrationPer() const { return _basePenetrationPer; }
    BigWrapper FinalCriDamagePer() const { return CriDamageOf(EStats::CriDmg); }
    BigWrapper FinalSuperCriDamagePer() const { return CriDamageOf(EStats::SuperCriDmg); }
    BigWrapper FinalSuperx2CriDamagePer() const { return CriDamageOf(EStats::Superx2CriDmg); }
    BigWrapper AddGold() const;
    BigWrapper AddExp() const;
    BigWrapper ATKSkill() const { return Scaled(EStats::ATKSkill); }
    BigWrapper MobATKPer() const { return Scaled(EStats::MobATKPer); }
    BigWrapper StageRewardBoxDropPer() const { return Scaled(EStats::StageRewardBoxDropPer); }
    BigWrapper StageSkillBoxDropPer() const { return Scaled(EStats::StageSkillBoxDropPer); }
    BigWrapper StageAccBoxDropPer() const { return Scaled(EStats::StageAccBoxDropPer); }

    // Still in basis points.
    BigWrapper ATKSpeed() const;
    BigWrapper MoveSpeed() const;

    const Reactive<BigWrapper>& Level() const { return _level; }
    const Reactive<BigWrapper>& NextExp() const { return _nextExp; }
    const Reactive<BigWrapper>& StatPoint() const { return _statPoint; }
    // The price in diamonds of taking back the points of one stat.
    std::uint64_t LevelUp_StatPoint_Reset_Need_Cash() const { return _resetPrice; }
    // Whether the EXP covers the next level. It does not look at the cap.
    bool CanLevelUp() const;
    // Spends EXP on as many levels as it covers; true when there was one.
    bool LevelUp();
    // Levels for nothing, with their points but without an event.
    void LevelUp(std::uint64_t levelUpAmount);
    bool TrySpendStatPoints(const BigWrapper& points);

private:
    void Awake() override;
    void OnEnable() override;

    void ReadConfig();
    void Recompute();
    void AnnounceChange();
    BigWrapper Scaled(EStats stat) const;
    BigWrapper WithBonuses(BigWrapper value, std::initializer_list<EStats> bonuses) const;
    BigWrapper CriDamageOf(EStats stat) const;

    void BindLevel();
    void UpdateNextExp();

    StatMediator _mediator;
    std::map<EStats, Stats> _stats;
    bool _isComputed = false;
    Reactive<BigWrapper> _finalDamage, _hp, _def, _hitPoint, _missPoint, _penetrationPoint, _defPoint;
    BigWrapper _baseHitPer;
    BigWrapper _basePenetrationPer;

    Reactive<BigWrapper> _level{1};
    Reactive<BigWrapper> _nextExp;
    Reactive<BigWrapper> _statPoint;
    std::uint64_t _pointsPerLevel = 0;
    std::uint64_t _expRatio = 0;
    std::uint64_t _maxLevel = 0;
    std::uint64_t _resetPrice = 0;
    std::uint64_t _baseExp = 0;
    Scope _bindings;
};

}  // namespace lf
