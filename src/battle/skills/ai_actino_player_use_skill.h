#pragma once

#include "battle/skills/skill_effect_type.h"
#include "engine/core/reactive.h"
#include "kit/brains/ai_piece.h"

namespace lf {

class BaseSkill;
class CharacterPlayerSkill;
class CharacterSkill;

// The caster. It sits on the hero's brain but belongs to no state: it answers each request to use a skill, and after
// a cast it sends the brain back into the fight.
class AIActinoPlayerUseSkill : public AIAction {
public:
    explicit AIActinoPlayerUseSkill(const Props& props = Props::object()) : AIAction(props) {}

    // Whether the latest attempt to cast found its target out of range.
    const Reactive<bool>& NeedToMoveTarget() const { return _needToMoveTarget; }

    void Initialization() override;
    void PerformAction() override {}

private:
    void OnEnable() override;
    Task<> UseSkill(int skillID);
    bool HasTargetToCastAt() const;
    void Cast(CharacterSkill& skill);
    // Null when the pool has no effect of the skill's name.
    BaseSkill* LoadPooledAsset(const CharacterSkill& skill) const;
    void TriggerAnimationParameter(ESkillEffectType type, int skillStepLevel) const;
    void ResumeFight() const;

    Reactive<bool> _needToMoveTarget;
    CharacterPlayerSkill* _ability = nullptr;
};

}  // namespace lf
