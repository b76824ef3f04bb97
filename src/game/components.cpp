#include "game/components.h"

#include "engine/canvas/layouts.h"
#include "app/sound/sound_components.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterComponents(ComponentRegistry& registry) { Layouts::Register(registry); }
void RegisterComponents(ComponentRegistry& registry) { RegisterSoundComponents(registry); }

}  // namespace lf
