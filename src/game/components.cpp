#include "game/components.h"

#include "app/shell_components.h"
#include "app/sound/sound_components.h"
#include "engine/canvas/layouts.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterComponents(ComponentRegistry& registry) {
    Layouts::Register(registry);
    RegisterShellComponents(registry);
    RegisterSoundComponents(registry);
}

}  // namespace lf
