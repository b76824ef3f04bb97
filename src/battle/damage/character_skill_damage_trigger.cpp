/*
 * Passes the OnSkillDamage signal of the Health on its object on as the global event
 * SkillSystem::OnSkillDamaged, only while enabled.
 */
#include "battle/damage/character_skill_damage_trigger.h"

#include "growth/skills/skill_system.h"
#include "kit/damage/health.h"

namespace lf {

void CharacterSkillDamageTrigger::OnEnable() {
    WhileEnabled().Observe(
        Object().RequireComponent<Health>().OnSkillDamage,
        [](int skillID, const BigWrapper& damage) { TriggerEvent(SkillSystem::OnSkillDamaged{skillID, damage}); });
}

}  // namespace lf
