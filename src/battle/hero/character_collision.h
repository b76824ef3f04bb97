#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Ends a dash on the spot when an enemy is in the trigger of the child "DashStopper". For a character that should not
// cut through a pack, as the hero does.
class CharacterCollision : public CharacterAbility {
private:
    void Awake() override;
};

}  // namespace lf
