/*
 * Turns the animator's entering and leaving of states into a bool parameter or skill events, as
 * configured by props. With both scope switches at their default of false, a behaviour answers to
 * neither scope.
 */
#include "battle/hero/state_behaviours.h"

#include "contracts/skill_events.h"

namespace lf {

// "parameter" is required, and at() throws when it is missing; the props read here with value()
// have defaults.
SetBoolBehaviour::SetBoolBehaviour(const Props& props)
    : StateBehaviour(props),
      _boolName(props.at("parameter").get<std::string>()),
      _updateOnState(props.value("updateOnState", false)),
      _updateOnStateMachine(props.value("updateOnStateMachine", false)),
      _valueOnEnter(props.value("onEnter", true)),
      _valueOnExit(props.value("onExit", false)) {}

SetSkillEventBehaviour::SetSkillEventBehaviour(const Props& props)
    : StateBehaviour(props),
      _trigerOnState(props.value("trigerOnState", false)),
      _trigerOnStateMachine(props.value("trigerOnStateMachine", false)),
      _triggerOnEnter(props.value("onEnter", true)),
      _triggerOnExit(props.value("onExit", true)) {}

void SetSkillEventBehaviour::OnEnter(Animator&) {
    if (_triggerOnEnter) TriggerEvent(skill_events::OnSkillStart{});
}

void SetSkillEventBehaviour::OnExit(Animator&) {
    if (_triggerOnExit) TriggerEvent(skill_events::OnSkillEnd{});
}

}  // namespace lf
