/*
 * Makes the skill components known to the registry, grouped into the hero's ability and pool, the
 * brain pieces, the effects and their companions.
 */
#include "battle/skills/skill_components.h"

#include "battle/skills/ai_actino_player_use_skill.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/character_player_skill.h"
#include "battle/skills/missile_skills.h"
#include "battle/skills/skill_brain_pieces.h"
#include "battle/skills/skill_companions.h"
#include "battle/skills/skill_mulitple_pooller.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterSkillComponents(ComponentRegistry& registry) {
    registry.Add<CharacterPlayerSkill, SkillMulitplePooller>();
    registry.Add<AIActinoPlayerUseSkill, AIActionPlayerSkillMoveToTarget, AIDecisionSkillNeedMoveToTarget,
                 AIDecisionSkillUsed>();
    // The same twelve names, in the same order, as the keys of ESkillEffectType.
    registry.Add<RedImpact, LightningStrike, FireBulletHall, WaterSplash, SlashVenom, IncinerateSpell, ExplosionBomb,
                 ExplosionGalaxy, DarkMagicOrb, Electricity, FireTornadoCenter, SciFiShield2>();
    // These have no key in ESkillEffectType.
    registry.Add<FireBall, IceLance, FireExplotion, IceLanceExplotion, FireTornado_Cos>();
    registry.Add<FireTornado, FadeOut, SkillArea>();
}

}  // namespace lf
