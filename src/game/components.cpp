#include "game/components.h"

#include "engine/canvas/layouts.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterComponents(ComponentRegistry& registry) { Layouts::Register(registry); }

}  // namespace lf
