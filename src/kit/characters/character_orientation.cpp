/*
 * Turns the model, not the character's own object, about the vertical axis. It runs in the late
 * pass, after movement has set the direction for this frame.
 */
#include "kit/characters/character_orientation.h"

#include "engine/core/time.h"
#include "kit/characters/character_controller.h"

namespace lf {

CharacterOrientation::CharacterOrientation(const Props& props) : _turnRate(props.value("turnRate", 18.0f)) {}

Vec3 CharacterOrientation::CurrentDirection() const {
    return (Owner().Model() ? Owner().Model()->Rotation() : Object().Rotation()) * Forward;
}

void CharacterOrientation::LateProcessAbility() {
    if (Owner().Condition() != ECharacterCondition::Normal) return;
    const bool isMoving = Owner().MovementState != EMovementState::Idle;
    if (!ForcedRotation && !isMoving) return;
    // The share makes the turn independent of the frame rate: at rate 18 and 60 frames a second,
    // about 26% of the remaining angle each frame.
    Turn(ForcedRotation ? ForcedRotationDirection : Owner().Controller().CurrentDirection,
         1 - std::exp(-_turnRate * Time::DeltaTime()));
}

void CharacterOrientation::Turn(const Vec3& direction, float share) {
    SceneObject* model = Owner().Model();
    if (!model || VectorUtils::XZ(direction) == Vec2(0)) return;
    // The angle is 0 along +z and 90 degrees along +x.
    const Quat wanted = glm::angleAxis(std::atan2(direction.x, direction.z), Up);
    model->SetRotation(glm::normalize(glm::slerp(model->Rotation(), wanted, share)));
}

}  // namespace lf
