#pragma once

#include <string>
#include <vector>

#include "kit/brains/ai_piece.h"

namespace lf {

// A state machine on a child of a character, made of the actions and decisions on its own object:
//
//     "states": [{"name": "Chase", "actions": ["AIActionMoveToTargetWithState"],
//                 "transitions": [{"decision": "InReach", "true": "Attack"}, ...]}, ...]
//
// Each frame the current state's actions run; then the first transition whose answer names a state is taken.
class AIBrain : public Component {
public:
    static constexpr int NoState = -1;

    explicit AIBrain(const Props& props);

    SceneObject* Target() const { return _target.Get(); }
    void SetTarget(SceneObject* target);
    // Null when there is no target or it is no character.
    Character* TargetCharacter() const { return _targetCharacter.Get(); }
    // The target is shown, is a character and is not dead.
    bool HasLivingTarget() const;

    int CurrentStateIndex() const { return _current; }
    const std::string& CurrentStateName() const { return _states.at(_current).Name; }
    // Switches it on and starts over in the first state, without a target.
    void ResetBrain();
    void TransitionToState(int index);
    // Gives the state's pieces their exit calls, once. The state stays current but rests until another is entered.
    void ExitCurrentState();
    // Switches it off: leaves the state and forgets the target.
    void Stop();
    // One frame of thought. Its character calls this.
    void Think();

private:
    struct Transition {
        AIDecision* Decision;
        int IfTrue;
        int IfFalse;
    };
    struct State {
        std::string Name;
        std::vector<AIAction*> Actions;
        std::vector<Transition> Transitions;
    };

    void Awake() override { Initialize(); }
    void Initialize();
    void ReadStates(const Props& states);
    template <class Piece>
    Piece* FindPiece(const std::string& name) const;
    void Notify(void (AIPiece::*hook)());

    Props _description;
    std::vector<State> _states;
    int _current = NoState;
    bool _isInState = false;
    Ref<SceneObject> _target;
    Ref<Character> _targetCharacter;
};

}  // namespace lf
