#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace lf {

// Reacts when the animator on its object enters or leaves the state named by "state", or the group of states named by
// "machine". Going from one state of a machine to another is neither.
class StateBehaviour : public Component {
protected:
    explicit StateBehaviour(const Props& props);

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateMachineExit(Animator&) {}

private:
    void Awake() override;
    void OnStateChanged(Animator& animator, const Animator::Change& change);

    std::string _state;
    std::string _machine;
};

}  // namespace lf
