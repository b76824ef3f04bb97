#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace lf {

// Reacts when the animator on its object enters or leaves the state named by "state", or the group of states named by
// "machine". Going from one state of a machine to another is neither; entering the named state as it opens the machine
// is both, once each.
class StateBehaviour : public Component {
protected:
    // Whether an enter or exit came from the named state itself or from the group of states.
    enum class EScope { State, StateMachine };

    explicit StateBehaviour(const Props& props);

    // A behaviour may answer only one of the two.
    virtual bool AnswersTo(EScope) const { return true; }

    virtual void OnEnter(Animator& animator) = 0;
    virtual void OnExit(Animator& animator) = 0;

private:
    void Awake() override;
    void OnStateChanged(Animator& animator, const Animator::Change& change);

    std::string _state;
    std::string _machine;
};

}  // namespace lf
