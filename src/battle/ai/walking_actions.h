#pragma once

#include <string>

#include "engine/animation/animator_graph.h"
#include "kit/brains/ai_piece.h"

namespace lf {

class CharacterMovement;

// An action that steers the character's movement, and lets go of it when its state ends.
class AIWalkingAction : public AIAction {
public:
    void Initialization() override;
    void OnExitState() override { Steer(Vec2(0)); }

protected:
    explicit AIWalkingAction(const Props& props)
        : AIAction(props), _animationTriggerParameter(props.value("arrivalTrigger", "")) {}

    void Steer(Vec2 input) const;
    Vec2 GroundPosition() const;
    // The way to the target along the floor. On reaching the target it fires the animator's trigger "arrivalTrigger".
    Vec2 ApproachTarget() const;

private:
    CharacterMovement* _movement = nullptr;
    AnimatorId _animationTriggerParameter;
};

// Walks towards the target, resting each axis once it is within "minimumDistance".
class AIActionMoveToTargetWithState : public AIWalkingAction {
public:
    explicit AIActionMoveToTargetWithState(const Props& props = Props::object());

    void PerformAction() override;

private:
    float _minimumDistance;
};

// Wanders between random points in the box from "min" to "max" about where its state began, pausing at each.
class AIActionMovePatrolRandom : public AIWalkingAction {
public:
    explicit AIActionMovePatrolRandom(const Props& props = Props::object());

    void OnEnterState() override;
    void PerformAction() override;

private:
    void PickNextPoint();

    Vec2 _min;
    Vec2 _max;
    float _waitOnArrival;
    Vec2 _startPosition{0};
    Vec2 _targetPosition{0};
    double _waitingStartedTime = 0;
};

}  // namespace lf
