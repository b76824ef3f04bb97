/*
 * Runs a state machine whose states, actions and decisions come from a description. The first
 * transition resolves the described names to the components on the brain's object; from then on
 * Think performs the current state's actions and follows the first decision that names a next
 * state. Changing state runs the exit hooks of the old state before the enter hooks of the new
 * one.
 */
#include "kit/brains/ai_brain.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "kit/characters/character.h"

namespace lf {

AIBrain::AIBrain(const Props& props) : _description(props.at("states")) {
    if (_description.empty()) throw std::invalid_argument("a brain needs at least one state");
}

void AIBrain::SetTarget(SceneObject* target) {
    _target = target;
    // Null also for a target without a Character, which HasLivingTarget then counts as not living.
    _targetCharacter = target ? target->GetComponent<Character>() : nullptr;
}

bool AIBrain::HasLivingTarget() const {
    const Character* target = TargetCharacter();
    return target && target->Object().IsActiveInHierarchy() && target->Condition() != ECharacterCondition::Dead;
}

void AIBrain::ResetBrain() {
    Stop();
    // The first state described is the starting one. It is entered with the target already
    // cleared.
    TransitionToState(0);
}

void AIBrain::TransitionToState(int index) {
    // _states is empty until this has run, so the range check must come after it.
    Initialize();
    if (index < 0 || index >= std::ssize(_states)) {
        throw std::out_of_range(fmt::format("{} has no state {}", Object().Path(), index));
    }
    // The exit hooks go to the state in _current, so this must come before the new index is
    // stored.
    ExitCurrentState();
    _current = index;
    _isInState = true;
    Notify(&AIPiece::OnEnterState);
}

void AIBrain::ExitCurrentState() {
    // The flag is cleared before the hooks run, so a hook that calls Stop does not trigger them
    // again.
    if (std::exchange(_isInState, false)) Notify(&AIPiece::OnExitState);
}

void AIBrain::Stop() {
    // The exit hooks can still see the target, which is dropped only afterwards.
    ExitCurrentState();
    SetTarget(nullptr);
}

void AIBrain::Think() {
    if (!_isInState || !IsActiveAndEnabled()) return;
    const int index = _current;
    for (AIAction* action : _states[index].Actions) {
        action->PerformAction();
        // An action may change the state or stop the brain; the remaining actions and transitions
        // belong to the state just left.
        if (_current != index || !_isInState) return;
    }
    for (const Transition& transition : _states[index].Transitions) {
        const int next = transition.Decision->Decide() ? transition.IfTrue : transition.IfFalse;
        // NoState passes the choice on to the next transition, so their order is their priority.
        // Naming the current state leaves it and enters it again.
        if (next != NoState) return TransitionToState(next);
    }
}

// Not in the constructor: the character above is made after its children.
void AIBrain::Initialize() {
    // Filled states mark the work as done. If ReadStates throws, they stay empty and the next
    // transition tries again.
    if (!_states.empty()) return;
    Character* owner = Object().GetComponentInParent<Character>();
    if (!owner) throw std::logic_error(fmt::format("{} belongs to no character", Object().Path()));

    const auto pieces = Object().GetComponents<AIPiece>();
    for (AIPiece* piece : pieces) {
        // FindPiece compares labels, so the type name has to be filled in before ReadStates.
        if (piece->_label.empty()) piece->_label = TypeName(typeid(*piece));
        piece->_brain = this;
        piece->_owner = owner;
    }
    ReadStates(_description);
    _description = {};
    // Runs once the states are in place and brain and owner are set, also for pieces that no state
    // uses.
    for (AIPiece* piece : pieces) piece->Initialization();
}

template <class Piece>
Piece* AIBrain::FindPiece(const std::string& name) const {
    for (Piece* piece : Object().GetComponents<Piece>()) {
        // The first match wins, so two pieces of one type need different labels to be told apart.
        if (piece->_label == name) return piece;
    }
    throw std::runtime_error(fmt::format("{} has no {} {}", Object().Path(), TypeName<Piece>(), name));
}

void AIBrain::ReadStates(const Props& described) {
    std::vector<State> states;
    // Names are collected first, so that a transition can point to a state described later.
    for (const Props& state : described) states.push_back({state.at("name")});
    const auto indexOf = [&](const Props& transition, const char* answer) {
        if (!transition.contains(answer)) return NoState;
        const std::string name = transition[answer];
        const auto found = std::ranges::find(states, name, &State::Name);
        if (found == states.end()) throw std::runtime_error(fmt::format("{} has no state {}", Object().Path(), name));
        return static_cast<int>(found - states.begin());
    };

    for (size_t index = 0; index < states.size(); ++index) {
        for (const Props& action : described[index].value("actions", Props::array())) {
            states[index].Actions.push_back(FindPiece<AIAction>(action));
        }
        for (const Props& transition : described[index].value("transitions", Props::array())) {
            states[index].Transitions.push_back({FindPiece<AIDecision>(transition.at("decision")),
                                                 indexOf(transition, "true"), indexOf(transition, "false")});
        }
    }
    // Assigned only after every name has been found, so a failed read leaves no partial states.
    _states = std::move(states);
}

void AIBrain::Notify(void (AIPiece::*hook)()) {
    const State& state = _states[_current];
    for (AIAction* action : state.Actions) (action->*hook)();
    // A decision used by two transitions of the state gets the hook twice.
    for (const Transition& transition : state.Transitions) (transition.Decision->*hook)();
}

}  // namespace lf
