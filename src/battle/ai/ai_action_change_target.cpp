/*
 * Finds the brain a new target by a sphere query, a search for the nearest hit and a ray that
 * checks the line of sight. Each action stops at once while the present target lives; otherwise
 * DetectTarget limits how often Detect runs and remembers its answer.
 */
#include "battle/ai/ai_action_change_target.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character.h"
#include "kit/characters/character_controller.h"

namespace lf {

AIActionChangeTarget::AIActionChangeTarget(const Props& props)
    : AIAction(props),
      _radius(props.value("radius", 3.0f)),
      _detectionOriginOffset(props.value("originOffset", Vec3(0))),
      _targetLayerMask(props.at("targets").get<LayerMask>()),
      _obstacleMask(props.value("obstacles", LayerMask(ELayer::Obstacles))),
      _targetCheckFrequency(props.value("checkFrequency", 1.0f)),
      _canTargetSelf(props.value("canTargetSelf", false)),
      _hits(props.value("overlapMaximum", 10)) {}

bool AIActionChangeTarget::CheckIfTargetIsAlive() const { return Brain().HasLivingTarget(); }

void AIActionChangeTarget::ChangeTarget() {
    if (!CheckIfTargetIsAlive()) DetectTarget();
}

void AIActionChangeTarget::ChangeTarget(SceneObject& instigator) const { Brain().SetTarget(&instigator); }

bool AIActionChangeTarget::DetectTarget() {
    // With the default frequency of 1, a search at 5.0 s makes a call at 5.4 s return the stored
    // answer; the next search comes no earlier than 6.0 s.
    if (!Time::HasReached(_lastTargetCheckTimestamp + _targetCheckFrequency)) return _lastReturnValue;
    _lastTargetCheckTimestamp = Time::Now();
    return _lastReturnValue = Detect();
}

bool AIActionChangeTarget::Detect() {
    const PhysicsWorld& physics = PhysicsWorld::Current();
    const Vec3 origin = Owner().Controller().Body().WorldCenter() + _detectionOriginOffset / 2.0f;
    const auto found = physics.OverlapSphere(origin, _radius, _targetLayerMask, _hits);
    // Returns before SetTarget, so the old target stays. Hits that are all skipped below, or a
    // nearest one that is hidden, set the target to null instead.
    if (found.empty()) return false;

    const Vec3 position = Object().Position();
    SceneObject* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::infinity();
    for (const Collider* hit : found) {
        if (!_canTargetSelf && &hit->Object() == &Owner().Object()) continue;
        const float distance = glm::distance(position, hit->Object().Position());
        if (distance >= leastDistance) continue;
        leastDistance = distance;
        nearest = &hit->Object();
    }
    if (nearest) {
        const Vec3 sight = nearest->Position() - origin;
        // Only the nearest body is tested. With a hidden one at distance 1 and a visible one at 2,
        // the result is no target.
        if (physics.Raycast(origin, sight, glm::length(sight), _obstacleMask)) nearest = nullptr;
    }
    Brain().SetTarget(nearest);
    return nearest != nullptr;
}

}  // namespace lf
