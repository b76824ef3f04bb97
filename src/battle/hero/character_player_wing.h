#pragma once

#include <string>

#include "engine/core/task.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Puts the chosen wing on the hero, one at a time under the child "Wing". A request during a swap is dropped.
class CharacterPlayerWing : public CharacterAbility {
public:
    CharacterPlayerWing() : _wingParent(Object().Require("Wing")) {}

private:
    void Awake() override;
    void Start() override;
    // The copy of the held wing, if he wears none.
    void PutOnHeldWing();
    Task<> Swap(std::string name);
    // Takes off every other wing under the parent.
    void KeepCurrentWing() const;

    SceneObject& _wingParent;
    // The wing he wears: the copy of the held one at the start, then what each swap placed.
    Ref<SceneObject> _currentWing;
    bool _isProgressing = false;
};

}  // namespace lf
