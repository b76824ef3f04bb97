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
    const auto isWatched = [&](const AnimatorGraph::State* state, const AnimatorGraph::State* other) {
        return state && (state->Name == _state || (isInMachine(state) && !isInMachine(other)));
    };
    if (isWatched(change.From, change.To)) OnExit(animator);
    if (isWatched(change.To, change.From)) OnEnter(animator);
}

}  // namespace lf
