#pragma once

#include <optional>

#include "foundation/big_wrapper.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Gives a character's melee weapon a whole-number damage, unless the hero's final damage is still the one given last.
class CharacterPlayerStatUpdater : public CharacterAbility {
public:
    void UpdateDamage(int damage);

private:
    std::optional<BigWrapper> _damage;
};

}  // namespace lf
