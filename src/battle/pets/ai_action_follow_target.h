#pragma once

#include "battle/ai/walking_actions.h"

namespace lf {

// Walks after the target when it is farther than "followDistance"; once near, strolls to a spot within "randomRadius"
// of it and rests there for "waitTime" seconds.
class AIActionFollowTarget : public AIWalkingAction {
public:
    enum class State { Following, MovingToRandomPosition, Waiting };

    explicit AIActionFollowTarget(const Props& props = Props::object());

    void OnEnterState() override { Rest(); }
    void OnExitState() override { Rest(); }
    void PerformAction() override;

private:
    void Rest();

    float _followDistance;
    float _randomRadius;
    float _waitTime;
    State _currentState = State::Following;
    Vec2 _randomPosition{0};
    float _waitTimer = 0;
};

}  // namespace lf
