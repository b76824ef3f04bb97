/*
 * Turns the animator's state changes into OnEnter and OnExit calls for one named state, one group
 * of states, or both. Awake subscribes to the animator, and each change is then tested once per
 * scope on the way out and once on the way in.
 */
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
        // Without the test for an empty name, states that belong to no machine would count as one
        // group.
        return state && !_machine.empty() && state->Machine == _machine;
    };
    // Entering a watched state that opens the watched machine is two entries, one for each that answers.
    const auto isWatched = [&](const AnimatorGraph::State* state, const AnimatorGraph::State* other, EScope scope) {
        if (!state || !AnswersTo(scope)) return false;
        // The named state ignores where play came from, so restarting it exits and enters again. A
        // machine counts only when its border is crossed.
        return scope == EScope::State ? state->Name == _state : isInMachine(state) && !isInMachine(other);
    };
    for (const EScope scope : {EScope::State, EScope::StateMachine}) {
        if (isWatched(change.From, change.To, scope)) OnExit(animator);
    }
    // Enters from the outside in, the reverse of the exits above.
    for (const EScope scope : {EScope::StateMachine, EScope::State}) {
        if (isWatched(change.To, change.From, scope)) OnEnter(animator);
    }
}

}  // namespace lf
