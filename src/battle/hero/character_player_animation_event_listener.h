#pragma once

#include "kit/characters/character_ability.h"

namespace lf {

// Turns the events of the hero's animations into deeds.
class CharacterPlayerAnimationEventListener : public CharacterAbility {
public:
    void SpawnProjectile() const;
    void SetSkillLock() const;
    void SetUnSkillLock() const;

private:
    void Awake() override;
};

}  // namespace lf
