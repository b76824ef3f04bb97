#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/world/draw_list.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Dresses the hero in the chosen avatar, one at a time under the child "Avatar", and flickers it when he is hurt.
// Swaps are made in the order they were asked for.
class CharacterPlayerAvatar : public CharacterAbility {
public:
    explicit CharacterPlayerAvatar(const Props& props = Props::object());

    void FlickerAvatar() const;

private:
    void Awake() override;
    void Start() override;
    // Dresses him in the held avatar.
    void PutOnHeldAvatar();
    Task<> Swap(std::string name);
    // Makes the avatar in use his model and takes off every other copy.
    void Wear();

    SceneObject& _avatarContainer;
    // The avatar in use; none while a swap is loading the next.
    Ref<SceneObject> _avatarInstance;
    float _flickerDuration;
    Rgb _flickerColor;
    int _flickerCount;
    // One leg of the flicker, to the colour or back: the duration shared among twice the count.
    float _flickerTimes = 0;
    int _swapsAskedFor = 0;
    int _swapsEnded = 0;
};

}  // namespace lf
