#pragma once

#include <optional>

#include "foundation/big_wrapper.h"
#include "kit/characters/character_ability.h"

namespace lf {

class Weapon;

// Gives a character's melee weapon a whole-number damage, unless it is the weapon served last and the hero's final
// damage is still the one given last.
class CharacterPlayerStatUpdater : public CharacterAbility {
public:
    void UpdateDamage(int damage);

private:
    Ref<Weapon> _weapon;
    std::optional<BigWrapper> _damage;
};

}  // namespace lf
