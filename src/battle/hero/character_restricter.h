#pragma once

#include "contracts/scene_names.h"
#include "kit/characters/character_ability.h"
#include "kit/characters/character_controller.h"

namespace lf {

// Confines the character to the long, narrow field of the two scenes whose waves come from both ends.
class CharacterRestricter : public CharacterAbility {
private:
    static constexpr Vec2 FieldSize{25, 75};
    static constexpr char MagicDungeonScene[] = "Dungeon_Magic";

    void OnEnable() override {
        const std::string& scene = Object().SceneName();
        if (scene == scene_names::Stage || scene == MagicDungeonScene) Owner().Controller().MapSize = FieldSize;
    }
};

}  // namespace lf
