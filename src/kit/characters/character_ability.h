#pragma once

#include "kit/characters/character.h"

namespace lf {

// One thing that a character can do. It sits on the character's object, after the Character, which calls the hooks
// below; the per-frame ones only while the ability is enabled.
class CharacterAbility : public Component {
public:
    Character& Owner() const { return _character; }

protected:
    CharacterAbility() : _character(Object().RequireComponent<Character>()) { _character._abilities.push_back(this); }

private:
    friend class Character;

    // When the character wakes, and again at each ForceInit: subscribe in Awake, not here.
    virtual void Initialization() {}
    virtual void ProcessAbility() {}
    // After all abilities have been processed.
    virtual void LateProcessAbility() {}
    virtual void UpdateAnimator(Animator&) {}
    virtual void OnDeath() {}

    Character& _character;
};

}  // namespace lf
