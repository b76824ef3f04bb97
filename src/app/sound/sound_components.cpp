/*
 * Adds the sound components to the registry it is given; a new one needs an entry in this list.
 */
#include "app/sound/sound_components.h"

#include "app/sound/bgm_sound_player.h"
#include "app/sound/sfx_sound_player.h"
#include "app/sound/sound_requester.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterSoundComponents(ComponentRegistry& registry) {
    registry.Add<BGMSoundPlayer, SfxSoundPlayer, SoundRequester>();
}

}  // namespace lf
