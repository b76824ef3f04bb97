/*
 * Connects the hero's brain to his skill casting. Two pieces find the AIActinoPlayerUseSkill on
 * their own object in Initialization, which must run before they are used, and read its wish to
 * move afresh at each call; the third reads the animator's flag.
 */
#include "battle/skills/skill_brain_pieces.h"

#include "battle/skills/ai_actino_player_use_skill.h"
#include "battle/skills/character_player_skill.h"
#include "kit/brains/ai_brain.h"

namespace lf {

void AIDecisionSkillNeedMoveToTarget::Initialization() {
    _caster = &Object().RequireComponent<AIActinoPlayerUseSkill>();
}

bool AIDecisionSkillNeedMoveToTarget::Decide() { return _caster->NeedToMoveTarget().Value(); }

void AIActionPlayerSkillMoveToTarget::Initialization() {
    AIWalkingAction::Initialization();
    _caster = &Object().RequireComponent<AIActinoPlayerUseSkill>();
}

void AIActionPlayerSkillMoveToTarget::PerformAction() {
    if (!Brain().Target()) return;
    // Steering by zero is what stops him once he is in range.
    Steer(_caster->NeedToMoveTarget().Value() ? ApproachTarget() : Vec2(0));
}

bool AIDecisionSkillUsed::Decide() { return Owner().GetAnimator()->GetBool(CharacterPlayerSkill::UsedSkillParameter); }

}  // namespace lf
