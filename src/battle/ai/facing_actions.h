#pragma once

#include "kit/brains/ai_piece.h"

namespace lf {

class CharacterOrientation;

// Keeps the character turned towards the target while its state lasts; with "interpolate", lazily.
class AIActionLookAtTarget : public AIAction {
public:
    explicit AIActionLookAtTarget(const Props& props = Props::object());

    void Initialization() override;
    void PerformAction() override;
    void OnExitState() override;

private:
    bool _interpolate;
    float _interpolateRate;
    CharacterOrientation* _orientation = nullptr;
};

// Snaps the character round to face the target.
class AIActionForceLockAtTarget : public AIAction {
public:
    explicit AIActionForceLockAtTarget(const Props& props = Props::object()) : AIAction(props) {}

    void Initialization() override;
    void PerformAction() override;

private:
    CharacterOrientation* _orientation = nullptr;
};

}  // namespace lf
