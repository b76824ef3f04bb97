#include "battle/skills/skill_brain_pieces.h"

#include "battle/skills/ai_actino_player_use_skill.h"
#include "battle/skills/character_player_skill.h"
#include "engine/core/log.h"
#include "kit/brains/ai_brain.h"

namespace lf {
namespace {

constexpr float TargetReachedDistance = 0.5f;

}  // namespace

void AIDecisionSkillNeedMoveToTarget::Initialization() {
    _caster = &Object().RequireComponent<AIActinoPlayerUseSkill>();
}

bool AIDecisionSkillNeedMoveToTarget::Decide() { return _caster->NeedToMoveTarget().Value(); }

AIActionPlayerSkillMoveToTarget::AIActionPlayerSkillMoveToTarget(const Props& props)
    : AIWalkingAction(props), _animationTriggerParameter(props.value("arrivalTrigger", "")) {}

void AIActionPlayerSkillMoveToTarget::Initialization() {
    AIWalkingAction::Initialization();
    _caster = &Object().RequireComponent<AIActinoPlayerUseSkill>();
}

void AIActionPlayerSkillMoveToTarget::PerformAction() {
    if (!Brain().Target()) return;
    if (!_caster->NeedToMoveTarget().Value()) return Steer(Vec2(0));

    const Vec2 way = VectorUtils::XZ(Brain().Target()->Position()) - GroundPosition();
    Steer(way);
    if (glm::length(way) < TargetReachedDistance) {
        Owner().GetAnimator()->SetTrigger(_animationTriggerParameter);
        Log::Warning("Trigger");
    }
}

bool AIDecisionSkillUsed::Decide() { return Owner().GetAnimator()->GetBool(CharacterPlayerSkill::UsedSkillParameter); }

}  // namespace lf
