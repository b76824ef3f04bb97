#pragma once

#include "engine/animation/state_behaviour.h"

namespace lf {

// Sets the animator's bool "parameter" to "onEnter" and "onExit" as its state or machine is entered and left.
class SetBoolBehaviour : public StateBehaviour {
public:
    explicit SetBoolBehaviour(const Props& props);

private:
    void OnEnter(Animator& animator) override { animator.SetBool(_boolName, _valueOnEnter); }
    void OnExit(Animator& animator) override { animator.SetBool(_boolName, _valueOnExit); }

    AnimatorId _boolName;
    bool _valueOnEnter;
    bool _valueOnExit;
};

// Announces the start and the end of the hero's skill animation; "onEnter" or "onExit" false leaves one out.
class SetSkillEventBehaviour : public StateBehaviour {
public:
    explicit SetSkillEventBehaviour(const Props& props);

private:
    void OnEnter(Animator&) override;
    void OnExit(Animator&) override;

    bool _triggerOnEnter;
    bool _triggerOnExit;
};

}  // namespace lf
