/*
 * Turns the stored input into a velocity for the controller and into the walking state that the
 * animator shows. The input stays until it is set again, so a character that is frozen meanwhile
 * walks on afterwards.
 */
#include "kit/characters/character_movement.h"

#include "engine/core/time.h"
#include "kit/characters/character_controller.h"

namespace lf {
namespace {

constexpr AnimatorId WalkingParameter = "Walking";

}  // namespace

CharacterMovement::CharacterMovement(const Props& props)
    : WalkSpeed(props.value("walkSpeed", 6.0f)), MovementSpeed(WalkSpeed) {}

void CharacterMovement::SlowDown(float factor, float seconds) {
    _slowFactor = factor;
    // The factor is applied when the speed is read, so MovementSpeed stays untouched and nothing
    // has to be restored.
    _slowUntil = Time::Now() + seconds;
}

void CharacterMovement::ProcessAbility() {
    const bool canWalk = Owner().Condition() == ECharacterCondition::Normal && Owner().Controller().FreeMovement;
    const float speed = MovementSpeed * (Time::Now() < _slowUntil ? _slowFactor : 1);
    // An input of (3, 4) becomes (0.6, 0.8), while (0.5, 0) stays as it is and walks at half
    // speed.
    Walk(canWalk ? _input / std::max(glm::length(_input), 1.0f) * speed : Vec2(0));
}

void CharacterMovement::UpdateAnimator(Animator& animator) {
    animator.SetBool(WalkingParameter, Owner().MovementState == EMovementState::Walking);
}

void CharacterMovement::OnDisable() {
    _slowUntil = 0;
    Walk(Vec2(0));
    // A disabled ability gets no more animator updates, so the walking bool has to be brought up
    // to date here.
    if (Animator* animator = Owner().GetAnimator()) UpdateAnimator(*animator);
}

void CharacterMovement::Walk(Vec2 velocity) {
    Character& character = Owner();
    CharacterController& controller = character.Controller();
    const bool isMoving = velocity != Vec2(0);
    controller.CurrentMovement = VectorUtils::X0Y(velocity);
    // Standing still keeps the last direction.
    if (isMoving) controller.CurrentDirection = Normalized(controller.CurrentMovement);
    // A dash keeps its state even while the walking velocity changes.
    if (character.MovementState != EMovementState::Dashing) {
        character.MovementState = isMoving ? EMovementState::Walking : EMovementState::Idle;
    }
}

}  // namespace lf
