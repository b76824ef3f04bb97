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
    Task<> Swap(std::string name);
    void KeepOnly(const SceneObject& wing) const;

    SceneObject& _wingParent;
    bool _isProgressing = false;
};

}  // namespace lf
