#include "engine/animation/state_behaviour.h"

#include "engine/scene/scene_object.h"

namespace lf {

StateBehaviour::StateBehaviour(const Props& props)
    : _state(props.value("state", "")), _machine(props.value("machine", "")) {}

void StateBehaviour::Awake() {
    auto& animator = Object().RequireComponent<Animator>();
    Life().Observe(animator.OnStateChanged,
                   [this, &animator](const Animator::Change& change) { OnStateChanged(animator, change); });
}

void StateBehaviour::OnStateChanged(Animator& animator, const Animator::Change& change) {
    if (Object().IsDestroyed()) return;
    const auto isInMachine = [this](const AnimatorGraph::State* state) {
        return state && !_machine.empty() && state->Machine == _machine;
    };
    if (change.From && change.From->Name == _state) OnStateExit(animator);
    if (isInMachine(change.From) && !isInMachine(change.To)) OnStateMachineExit(animator);
    if (isInMachine(change.To) && !isInMachine(change.From)) OnStateMachineEnter(animator);
    if (change.To && change.To->Name == _state) OnStateEnter(animator);
}

}  // namespace lf
