/*
 * Steers a character's movement towards a target or between random points, with every offset
 * measured on the floor plane. Initialization finds the CharacterMovement that Steer writes to, so
 * it has to run before any steering.
 */
#include "battle/ai/walking_actions.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_movement.h"

namespace lf {
namespace {

constexpr float TargetReachedDistance = 0.5f;
constexpr float PointReachedDistance = 0.1f;

}  // namespace

void AIWalkingAction::Initialization() { _movement = &Owner().Object().RequireComponent<CharacterMovement>(); }

void AIWalkingAction::Steer(Vec2 input) const { _movement->SetMovement(input); }

Vec2 AIWalkingAction::GroundPosition() const { return VectorUtils::XZ(Owner().Object().Position()); }

Vec2 AIWalkingAction::ApproachTarget() const {
    // The target is dereferenced unchecked, so the caller must make sure there is one.
    const Vec2 way = VectorUtils::XZ(Brain().Target()->Position()) - GroundPosition();
    // True on every call made this close, so the trigger is set again each time and not just on
    // arrival.
    if (glm::length(way) < TargetReachedDistance) {
        if (Animator* animator = Owner().GetAnimator()) animator->SetTrigger(_animationTriggerParameter);
        Log::Warning("Trigger");
    }
    return way;
}

AIActionMoveToTargetWithState::AIActionMoveToTargetWithState(const Props& props)
    : AIWalkingAction(props), _minimumDistance(props.value("minimumDistance", 1.0f)) {}

void AIActionMoveToTargetWithState::PerformAction() {
    if (!Brain().Target()) return;
    Vec2 way = ApproachTarget();
    // The axes are judged apart: with a minimum of 1, an offset of (0.6, 4) becomes (0, 4), and
    // (0.9, 0.9) stops the walk although it is about 1.27 long.
    if (std::abs(way.x) < _minimumDistance) way.x = 0;
    if (std::abs(way.y) < _minimumDistance) way.y = 0;
    Steer(way);
}

AIActionMovePatrolRandom::AIActionMovePatrolRandom(const Props& props)
    : AIWalkingAction(props),
      _min(props.value("min", Vec2(-3))),
      _max(props.value("max", Vec2(3))),
      _waitOnArrival(props.value("waitOnArrival", 2.0f)) {}

void AIActionMovePatrolRandom::OnEnterState() {
    _startPosition = GroundPosition();
    PickNextPoint();
}

void AIActionMovePatrolRandom::PerformAction() {
    const Vec2 way = _targetPosition - GroundPosition();
    if (glm::length(way) < PointReachedDistance) {
        PickNextPoint();
        _waitingStartedTime = Time::Now();
    } else if (Time::Now() - _waitingStartedTime > _waitOnArrival) {
        Steer(Normalized(way));
    }
}

void AIActionMovePatrolRandom::PickNextPoint() {
    // Drawn about the start and not the last point, so the wandering cannot drift away. From (10,
    // 5), the default box gives 7 to 13 and 2 to 8.
    _targetPosition = _startPosition + Vec2{Random::Range(_min.x, _max.x), Random::Range(_min.y, _max.y)};
    // Stands still during the pause, as PerformAction does not steer again until it is over.
    Steer(Vec2(0));
}

}  // namespace lf
