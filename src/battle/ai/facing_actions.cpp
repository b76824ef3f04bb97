/*
 * Turns a character towards its brain's target through CharacterOrientation. The lasting action
 * forces a rotation and must release it when its state ends; the snapping one calls Face on each
 * action and sets no forced rotation.
 */
#include "battle/ai/facing_actions.h"

#include "engine/core/time.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_orientation.h"

namespace lf {

AIActionLookAtTarget::AIActionLookAtTarget(const Props& props)
    : AIAction(props),
      _interpolate(props.value("interpolate", false)),
      _interpolateRate(props.value("interpolateRate", 5.0f)) {}

void AIActionLookAtTarget::Initialization() {
    _orientation = &Owner().Object().RequireComponent<CharacterOrientation>();
}

void AIActionLookAtTarget::PerformAction() {
    if (!Brain().Target()) return;
    Vec3 direction = Brain().Target()->Position() - Owner().Object().Position();
    if (_interpolate) {
        // The exponential ties the share to elapsed time: at rate 5, a 0.1 s frame covers 1 -
        // e^-0.5, about 0.39, and leaves the same 0.61 as two 0.05 s frames.
        direction =
            Lerp(_orientation->CurrentDirection(), direction, 1 - std::exp(-_interpolateRate * Time::DeltaTime()));
    }
    _orientation->ForcedRotation = true;
    // Height is dropped, so a target above or below does not tilt the character.
    _orientation->ForcedRotationDirection = {direction.x, 0, direction.z};
}

void AIActionLookAtTarget::OnExitState() { _orientation->ForcedRotation = false; }

void AIActionForceLockAtTarget::Initialization() {
    _orientation = &Owner().Object().RequireComponent<CharacterOrientation>();
}

void AIActionForceLockAtTarget::PerformAction() {
    if (Brain().Target()) _orientation->Face(Normalized(Brain().Target()->Position() - Owner().Object().Position()));
}

}  // namespace lf
