#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Puts the hero back at the level's start point when a stage begins.
class CharacterPlayerTeleporter : public CharacterAbility {
private:
    void OnEnable() override;
};

// The same for a companion, whose brain also starts over, then and when the boss's wave comes.
class CharacterTeleporter : public CharacterAbility {
private:
    void OnEnable() override;
    void ResetBrain() const;
};

}  // namespace lf
