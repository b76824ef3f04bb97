/*
 * Moves a companion through following, strolling and resting. Each call of PerformAction handles
 * one state, and a change of state is acted on at the next call. One timer serves both as the
 * limit of a stroll and as the length of the rest after it.
 */
#include "battle/pets/ai_action_follow_target.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "kit/brains/ai_brain.h"

namespace lf {
namespace {

constexpr float SpotReachedDistance = 0.5f;
// A spot beyond the map's edge, or under another pet, is never reached.
constexpr float LongestStrollSeconds = 2;

// The ground under a point drawn evenly from the unit ball: spots near the middle come up more often than at the rim.
Vec2 UnderAPointInTheUnitBall() {
    // Points outside the ball are drawn again; about 52 percent of the cube lies inside it, so two
    // draws are the average.
    while (true) {
        const Vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return VectorUtils::XZ(point);
    }
}

}  // namespace

AIActionFollowTarget::AIActionFollowTarget(const Props& props)
    : AIWalkingAction(props),
      _followDistance(props.value("followDistance", 3.0f)),
      _randomRadius(props.value("randomRadius", 2.0f)),
      _waitTime(props.value("waitTime", 2.0f)) {}

// The timer is left alone: if it has already run out, the next call with a target goes straight on
// to Following.
void AIActionFollowTarget::Rest() {
    Steer(Vec2(0));
    _currentState = State::Waiting;
}

void AIActionFollowTarget::PerformAction() {
    if (_waitTimer > 0) _waitTimer -= Time::DeltaTime();
    if (!Brain().Target()) return Steer(Vec2(0));
    const Vec2 target = VectorUtils::XZ(Brain().Target()->Position());
    const Vec2 position = GroundPosition();
    const bool isLeftBehind = glm::distance(position, target) > _followDistance;

    switch (_currentState) {
        case State::Following:
            if (isLeftBehind) return Steer(Normalized(target - position));
            _currentState = State::MovingToRandomPosition;
            // The spot is fixed around where the target stands now and does not move along with
            // it.
            _randomPosition = target + UnderAPointInTheUnitBall() * _randomRadius;
            _waitTimer = LongestStrollSeconds;
            return;
        case State::MovingToRandomPosition:
            if (_waitTimer > 0 && glm::distance(position, _randomPosition) > SpotReachedDistance) {
                return Steer(Normalized(_randomPosition - position));
            }
            Rest();
            _waitTimer = _waitTime;
            // A target that walked off during the stroll is noticed only here, and the rest is
            // then skipped.
            if (isLeftBehind) _currentState = State::Following;
            return;
        case State::Waiting:
            if (_waitTimer <= 0 || isLeftBehind) _currentState = State::Following;
            return;
    }
}

}  // namespace lf
