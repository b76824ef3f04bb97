#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "kit/brains/ai_piece.h"

namespace lf {

// Keeps a living target: when the brain has none, takes the nearest body of the layers "targets" within "radius",
// unless an obstacle hides it. It looks at most once every "checkFrequency" seconds, at "overlapMaximum" bodies.
class AIActionChangeTarget : public AIAction {
public:
    explicit AIActionChangeTarget(const Props& props);

    void PerformAction() override { ChangeTarget(); }

    // Asked again too soon, it repeats its last answer. With nothing in range the target stays as it is.
    bool DetectTarget();
    bool CheckIfTargetIsAlive() const;
    void ChangeTarget();
    void ChangeTarget(SceneObject& instigator) const;

private:
    bool Detect();

    float _radius;
    Vec3 _detectionOriginOffset;
    LayerMask _targetLayerMask;
    LayerMask _obstacleMask;
    float _targetCheckFrequency;
    bool _canTargetSelf;
    std::vector<Collider*> _hits;
    double _lastTargetCheckTimestamp = 0;
    bool _lastReturnValue = false;
};

}  // namespace lf
