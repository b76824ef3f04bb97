#pragma once

#include "engine/animation/state_behaviour.h"

namespace lf {

// Sets the animator's bool "parameter" to "onEnter" and "onExit" as its state or machine is entered and left; each of
// the two answers only when "updateOnState" or "updateOnStateMachine" is set.
class SetBoolBehaviour : public StateBehaviour {
public:
    explicit SetBoolBehaviour(const Props& props);

private:
    bool AnswersTo(EScope scope) const override {
        return scope == EScope::State ? _updateOnState : _updateOnStateMachine;
    }
    void OnEnter(Animator& animator) override { animator.SetBool(_boolName, _valueOnEnter); }
    void OnExit(Animator& animator) override { animator.SetBool(_boolName, _valueOnExit); }

    AnimatorId _boolName;
    bool _updateOnState;
    bool _updateOnStateMachine;
    bool _valueOnEnter;
    bool _valueOnExit;
};

// Announces the start and the end of the hero's skill animation; "onEnter" or "onExit" false leaves one out, and
// "trigerOnState" and "trigerOnStateMachine" say whether the state or its machine counts.
class SetSkillEventBehaviour : public StateBehaviour {
public:
    explicit SetSkillEventBehaviour(const Props& props);

private:
    bool AnswersTo(EScope scope) const override {
        return scope == EScope::State ? _trigerOnState : _trigerOnStateMachine;
    }
    void OnEnter(Animator&) override;
    void OnExit(Animator&) override;

    bool _trigerOnState;
    bool _trigerOnStateMachine;
    bool _triggerOnEnter;
    bool _triggerOnExit;
};

}  // namespace lf
