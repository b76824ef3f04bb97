#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Hands the hero to the player while the joystick is pushed beyond "deadZone", and back to his brain afterwards.
class CharacterPlayerSwitchType : public CharacterAbility {
public:
    explicit CharacterPlayerSwitchType(const Props& props) : _deadZone(props.value("deadZone", 0.1f)) {}

private:
    void Awake() override;
    void Steer(Vec2 input);

    float _deadZone;
};

}  // namespace lf
