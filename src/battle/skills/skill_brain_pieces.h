#pragma once

#include <string>

#include "battle/ai/walking_actions.h"

namespace lf {

class AIActinoPlayerUseSkill;

// Whether the caster on the same brain has found its target out of a skill's range.
class AIDecisionSkillNeedMoveToTarget : public AIDecision {
public:
    explicit AIDecisionSkillNeedMoveToTarget(const Props& props = Props::object()) : AIDecision(props) {}

    void Initialization() override;
    bool Decide() override;

private:
    const AIActinoPlayerUseSkill* _caster = nullptr;
};

// Walks towards the target for as long as the caster wants to be closer, and stands still otherwise.
class AIActionPlayerSkillMoveToTarget : public AIWalkingAction {
public:
    explicit AIActionPlayerSkillMoveToTarget(const Props& props = Props::object()) : AIWalkingAction(props) {}

    void Initialization() override;
    void PerformAction() override;

private:
    const AIActinoPlayerUseSkill* _caster = nullptr;
};

// Whether a skill animation is playing.
class AIDecisionSkillUsed : public AIDecision {
public:
    explicit AIDecisionSkillUsed(const Props& props = Props::object()) : AIDecision(props) {}

    bool Decide() override;
};

}  // namespace lf
