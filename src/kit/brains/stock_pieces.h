#pragma once

#include "engine/animation/animator_graph.h"
#include "kit/brains/ai_piece.h"

namespace lf {

class CharacterHandleWeapon;

// Holds the weapon's trigger for as long as its state lasts.
class AIActionShoot : public AIAction {
public:
    explicit AIActionShoot(const Props& props = Props::object()) : AIAction(props) {}

    void Initialization() override;
    void PerformAction() override;
    void OnExitState() override { ResetShooting(); }
    // Lets go of the trigger, so that the attack starts over.
    void ResetShooting();

private:
    CharacterHandleWeapon* _handleWeapon = nullptr;
};

// Makes the level's hero the target.
class AIActionTargetPlayer : public AIAction {
public:
    explicit AIActionTargetPlayer(const Props& props = Props::object()) : AIAction(props) {}

    void PerformAction() override;
};

// Whether there is a target within "distance" along the floor, measured to the edge of its body.
class AIDecisionDistanceToTarget : public AIDecision {
public:
    explicit AIDecisionDistanceToTarget(const Props& props) : AIDecision(props), _distance(props.at("distance")) {}

    bool Decide() override;

private:
    float _distance;
};

class AIDecisionTargetIsAlive : public AIDecision {
public:
    explicit AIDecisionTargetIsAlive(const Props& props = Props::object()) : AIDecision(props) {}

    bool Decide() override;
};

// Whether the state has lasted "seconds".
class AIDecisionTimeInState : public AIDecision {
public:
    explicit AIDecisionTimeInState(const Props& props) : AIDecision(props), _seconds(props.at("seconds")) {}

    void OnEnterState() override;
    bool Decide() override;

private:
    float _seconds;
    double _enteredAt = 0;
};

// The animator's bool named by "parameter".
class AIDecisionAnimatorBool : public AIDecision {
public:
    explicit AIDecisionAnimatorBool(const Props& props)
        : AIDecision(props), _parameter(props.at("parameter").get<std::string>()) {}

    bool Decide() override;

private:
    AnimatorId _parameter;
};

}  // namespace lf
