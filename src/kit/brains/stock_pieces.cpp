/*
 * Gives a brain's states their basic moves: pull the weapon's trigger, pick the player as target,
 * and ask about distance, life, time and animator bools. The pieces share the target through
 * Brain() and reach the character through Owner(), so both must be set up before any of them runs.
 */
#include "kit/brains/stock_pieces.h"

#include "engine/core/time.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_controller.h"
#include "kit/level_manager.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf {

void AIActionShoot::Initialization() { _handleWeapon = &Owner().Object().RequireComponent<CharacterHandleWeapon>(); }

void AIActionShoot::PerformAction() { _handleWeapon->ShootStart(); }

void AIActionShoot::ResetShooting() {
    // The pointer is null until Initialization has run; leaving a state before that does nothing.
    if (_handleWeapon) _handleWeapon->ShootStop();
}

void AIActionTargetPlayer::PerformAction() {
    // A target already set is kept, though this runs every frame.
    if (Brain().Target()) return;
    if (const Character* player = LevelManager::FindPlayer()) Brain().SetTarget(&player->Object());
}

bool AIDecisionDistanceToTarget::Decide() {
    const SceneObject* target = Brain().Target();
    if (!target) return false;
    const Character* character = Brain().TargetCharacter();
    // A target 5 away with radius 1 is within a distance of 4. One that is no character counts as
    // a point.
    const float radius = character ? character->Controller().Body().Radius : 0;
    return glm::length(VectorUtils::XZ(target->Position() - Owner().Object().Position())) - radius <= _distance;
}

bool AIDecisionTargetIsAlive::Decide() { return Brain().HasLivingTarget(); }

void AIDecisionTimeInState::OnEnterState() { _enteredAt = Time::Now(); }

bool AIDecisionTimeInState::Decide() { return Time::HasReached(_enteredAt + _seconds); }

bool AIDecisionAnimatorBool::Decide() { return Owner().GetAnimator() && Owner().GetAnimator()->GetBool(_parameter); }

}  // namespace lf
