#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Turns the character's model the way it moves, or while ForcedRotation is on, towards ForcedRotationDirection.
class CharacterOrientation : public CharacterAbility {
public:
    explicit CharacterOrientation(const Props& props = Props::object());

    // Where the model faces.
    Vec3 CurrentDirection() const;
    // Turns at once. A direction without a part along the floor changes nothing.
    void Face(const Vec3& direction) { Turn(direction, 1); }

    bool ForcedRotation = false;
    Vec3 ForcedRotationDirection{0};

private:
    void LateProcessAbility() override;
    void Turn(const Vec3& direction, float share);

    float _turnRate;  // per second
};

}  // namespace lf
