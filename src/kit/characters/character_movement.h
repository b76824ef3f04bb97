#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Walking. The input is a direction on the floor (x, z); one longer than 1 counts as 1.
class CharacterMovement : public CharacterAbility {
public:
    explicit CharacterMovement(const Props& props = Props::object());

    Vec2 Input() const { return _input; }
    void SetMovement(Vec2 input) { _input = input; }
    // Multiplies its speed for a while, in place of any earlier slowing.
    void SlowDown(float factor, float seconds);

    // Units a second: as authored, and as it is now.
    float WalkSpeed;
    float MovementSpeed;

private:
    void ProcessAbility() override;
    void UpdateAnimator(Animator& animator) override;
    void OnDisable() override;
    void Walk(Vec2 velocity);

    Vec2 _input{0};
    float _slowFactor = 1;
    double _slowUntil = 0;
};

}  // namespace lf
