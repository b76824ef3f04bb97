/*
 * Turns a skill's level and table rows into its cool time, hit count and stat, and runs its
 * cool-down. Level changes go through SetLevel, which saves and publishes the level together. The
 * numbers start from the grade step that GradeStep picks, and timers are swapped in ReplaceTimer.
 */
#include "growth/skills/character_skill.h"

#include <cmath>

#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "growth/skills/skill_level_buff_system.h"
#include "growth/stats/basis_points.h"
#include "growth/stats/stat_system.h"
#include "growth/stats/stats_extensions.h"

namespace lf {
namespace {

constexpr float CoolTimeChangeThatRestarts = 1;

}  // namespace

std::string CharacterSkill::UniqueIdentifier() const { return save_keys::Skill(Key()); }

// A skill without a save entry starts at level 0, and SetLevel writes that back at once.
void CharacterSkill::RestoreState() {
    const auto stored = SaveManager::Get<SkillConfig>(UniqueIdentifier());
    Log::Info(UniqueIdentifier() + (stored ? "로드 성공" : "로드 실패"));
    SetLevel(stored ? stored->Level : 0);
}

void CharacterSkill::SetLevel(int level) {
    SaveManager::TrySet(UniqueIdentifier(), SkillConfig{Key(), level});
    _level.Set(level);
}

void CharacterSkill::LevelUp() {
    SetLevel(std::min(_level.Value() + 1, _row.MaxLv));
    // The modifier carries a computed number, so it has to be rebuilt after the level is set.
    ApplyStatModifier();
}

void CharacterSkill::ApplyStatModifier() {
    if (SkillType() != ESkillType::Passive) return;
    SetModifier({UniqueIdentifier(), GetStat()});
    RequestAddStatModifier(GetStats(), Modifier().Value());
}

// The group's keys must ascend by SkillStepLv, since the walk stops at the first step above the
// level. With steps at 1, 10 and 20, level 15 gives the step at 10. Level 0 gives the first step,
// but only if that one starts at level 1 or lower.
const SkillGradePrefabDataField* CharacterSkill::GradeStep(int level) const {
    const auto& table = Table<SkillGradePrefabDataTable>();
    const auto group = table.KeysByGroup.find(_row.Groupkey);
    if (group == table.KeysByGroup.end()) return nullptr;

    const SkillGradePrefabDataField* reached = nullptr;
    for (int key : group->second) {
        const auto& step = table.Fields.at(key);
        if (level <= 0) return step.SkillStepLv <= 1 ? &step : nullptr;
        if (step.SkillStepLv > level) break;
        reached = &step;
    }
    return reached;
}

float CharacterSkill::GetCoolTime() const {
    // The cap keeps a stored level above MaxLv from yielding the -1 of the other overload.
    const float coolTime = GetCoolTime(std::min(_level.Value(), _row.MaxLv));
    const BigWrapper reduction = StatSystem::Instance().GetStatValue(EStats::SkillCoolTime);
    return coolTime - coolTime * StatsExtensions::GetModifyPercent(EStats::SkillCoolTime, reduction).ToF32();
}

float CharacterSkill::GetCoolTime(int level) const {
    if (level > _row.MaxLv) return -1;
    const auto* step = GradeStep(level);
    // The whole level counts, not the levels since the step began: 12 seconds less 0.1 a level is
    // 10 at level 20.
    return step ? step->CoolTime - step->LevelUp_CoolTime * static_cast<float>(level) : 0;
}

int CharacterSkill::GetHitCount(int level) const {
    if (level > _row.MaxLv) return -1;
    const auto* step = GradeStep(level);
    return step ? step->HItCount + step->LevelUp_HItCount * level : 0;
}

BigWrapper CharacterSkill::StatAt(int level) const {
    const auto* step = GradeStep(level);
    if (!step) return 1;
    // A Stat of 10000 with 500 a level and a bonus of 0.1 gives 12000 x 1.1 = 13200 at level 4.
    return (step->Stat + BigWrapper(step->LevelUp_Stat) * level) * (1 + GetStatLevelBuffStat());
}

std::string CharacterSkill::GetStatUI(int level) const {
    if (_level.Value() <= 0 || level > _row.MaxLv || !GradeStep(level)) return {};
    return FormatStat(level);
}

std::string CharacterSkill::FormatStat(int level) const {
    return fmt::format("{:.2f}", StatsExtensions::GetPercent(GetStats(), StatAt(level)).ToF64());
}

double CharacterSkill::GetStatLevelBuffStat() {
    const auto* bonus = SkillLevelBuffSystem::Instance().GetField();
    return bonus ? FromBasisPoints(bonus->Multiply_Stat) : 0;
}

CooldownTimer& CharacterSkill::ReplaceTimer(float duration) {
    // Others may still share the old timer, so it is stopped before it is replaced.
    if (const auto& old = _cooldownTimer.Value()) old->Stop();
    _cooldownTimer.Set(std::make_shared<lf::CooldownTimer>(duration));
    return *_cooldownTimer.Value();
}

bool CharacterSkill::CanStartCoolTime() {
    if (!_cooldownTimer.Value()) ResetTimer();
    return _cooldownTimer.Value()->IsStopped();
}

void CharacterSkill::StartCoolTime() {
    const float coolTime = GetCoolTime();
    lf::CooldownTimer* timer = _cooldownTimer.Value().get();
    // With a 10-second timer, a cool time of 9 replaces it and starts afresh. At 9.5 a running
    // timer keeps its 10 seconds, and a stopped one takes 9.5 for its next run.
    if (!timer || std::abs(timer->Duration() - coolTime) >= CoolTimeChangeThatRestarts) timer = &ReplaceTimer(coolTime);
    if (!timer->IsStopped()) return;
    timer->SetDuration(coolTime);
    timer->Start();
}

void CharacterSkill::StartDelayCoolTime(float delayTime) { ReplaceTimer(delayTime).Start(); }

void CharacterSkill::ResetTimer() { ReplaceTimer(GetCoolTime()); }

}  // namespace lf
