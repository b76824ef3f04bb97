#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace lf {

// Reacts when the animator on its object enters or leaves the state named by "state", or the group of states named by
// "machine". Going from one state of a machine to another is neither.
class StateBehaviour : public Component {
protected:
    explicit StateBehaviour(const Props& props);

    virtual void OnEnter(Animator& animator) = 0;
    virtual void OnExit(Animator& animator) = 0;

private:
    void Awake() override;
    void OnStateChanged(Animator& animator, const Animator::Change& change);

    std::string _state;
    std::string _machine;
};

}  // namespace lf
