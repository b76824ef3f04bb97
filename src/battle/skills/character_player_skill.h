#pragma once

#include "contracts/skill_events.h"
#include "engine/core/reactive.h"
#include "kit/characters/character_ability.h"

namespace lf {

class SkillMulitplePooller;

// Holds the hero still for the span of a skill animation and lets him go afterwards, whatever has cut it short.
class CharacterPlayerSkill : public CharacterAbility {
public:
    using OnSkillStart = skill_events::OnSkillStart;
    using OnSkillEnd = skill_events::OnSkillEnd;

    static constexpr AnimatorId UsedSkillParameter = "UsedSkill";

    // Set and cleared by the events of the skill animations. No skill is cast while it is true.
    Reactive<bool> LockSkill;

    // Null in a scene without one.
    SkillMulitplePooller* SkillPooler() const { return _skillPooler.Get(); }
    bool IsCasting() const { return Owner().GetAnimator()->GetBool(UsedSkillParameter); }
    void SetCanDash(bool canDash) const;

    // He is free again; his brain rests until a listener sends it on.
    Signal<> OnReleased;

private:
    void Awake() override;
    void Initialization() override;
    void Start() override { LockSkill.Set(false); }
    void LateProcessAbility() override;
    void Hold();
    Task<> Release();
    void UnFreeze();

    Ref<SkillMulitplePooller> _skillPooler;
};

}  // namespace lf
