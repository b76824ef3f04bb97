#pragma once

#include <memory>
#include <string>

#include "data/tables/skill_tables.h"
#include "foundation/cooldown_timer.h"
#include "growth/stats/stat_modifier.h"

namespace lf {

// The saved form of one skill.
struct SkillConfig {
    int Key = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(SkillConfig, (), (Key, Level))

// One skill of the hero: its level, the numbers that follow from it, and its cool-down. A passive skill is a stat
// modifier; an active skill's stat is its damage for each hit, in basis points of the hero's.
class CharacterSkill : public StatModifierProvider {
public:
    explicit CharacterSkill(const SkillDataField& row) : _row(row) {}
    // The same skill at level 0, with no timer running.
    std::unique_ptr<CharacterSkill> Clone() const { return std::make_unique<CharacterSkill>(_row); }

    int Key() const { return _row.Key; }
    const SkillDataField& Peek() const { return _row; }
    ESkillType SkillType() const { return _row.SkillType; }
    EStats GetStats() const { return _row.Stat_Type; }
    // Both the save key and the modifier's id.
    std::string UniqueIdentifier() const;

    const Reactive<int>& Level() const { return _level; }
    bool IsMaxLevel() const { return _level.Value() >= _row.MaxLv; }
    void RestoreState();
    void LevelUp();
    void ApplyStatModifier();

    // The row in force at the current level or at `level`; null when the table has none.
    const SkillGradePrefabDataField* GradeStep() const { return GradeStep(_level.Value()); }
    const SkillGradePrefabDataField* GradeStep(int level) const;

    // In seconds, shortened by the hero's cool-down stat.
    float GetCoolTime() const;
    int GetHitCount() const { return GetHitCount(_level.Value()); }
    BigWrapper GetStat() const { return StatAt(_level.Value()); }
    // With two decimals; empty while the skill is at level 0.
    std::string GetStatUI() const { return GetStatUI(_level.Value()); }
    // Previews of another level, the cool time not shortened. Above the cap they give -1, -1 and an empty text.
    float GetCoolTime(int level) const;
    int GetHitCount(int level) const;
    std::string GetStatUI(int level) const;
    // The stat at any level with two decimals, also while the skill is at level 0.
    std::string FormatStat(int level) const;
    // The collection bonus of all skills, as a fraction.
    static double GetStatLevelBuffStat();

    // Null until first needed. The skill is ready while the timer is stopped.
    const Reactive<std::shared_ptr<lf::CooldownTimer>>& CooldownTimer() const { return _cooldownTimer; }
    bool CanStartCoolTime();
    // Leaves a running cool-down alone, unless the cool time has changed by a second or more.
    void StartCoolTime();
    void StartDelayCoolTime(float delayTime);
    // Makes the skill ready at once.
    void ResetTimer();
    // Holds the skill back for half a second, as when its target is out of range.
    void DelayTimer() { _delayTarget.Start(); }
    bool CanUse() const { return _delayTarget.IsStopped(); }

private:
    static constexpr float DelaySeconds = 0.5f;

    void SetLevel(int level);
    BigWrapper StatAt(int level) const;
    lf::CooldownTimer& ReplaceTimer(float duration);

    const SkillDataField& _row;
    Reactive<int> _level;
    Reactive<std::shared_ptr<lf::CooldownTimer>> _cooldownTimer;
    lf::CooldownTimer _delayTarget{DelaySeconds};
};

}  // namespace lf
