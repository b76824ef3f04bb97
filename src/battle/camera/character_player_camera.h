#pragma once

#include "kit/brains/ai_brain.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Lets the camera know whom the hero is after.
class CharacterPlayerCamera : public CharacterAbility {
public:
    // Null when there is nobody.
    SceneObject* CharacterTarget() const { return Owner().Brain() ? Owner().Brain()->Target() : nullptr; }

    // Says nothing while he has no target.
    void InvokeOnTargetChanged() const {
        if (SceneObject* target = CharacterTarget()) OnTargetChanged.Emit(target);
    }

    Signal<SceneObject*> OnTargetChanged;
};

}  // namespace lf
