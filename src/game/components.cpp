#include "game/components.h"

#include "engine/scene/component_registry.h"

namespace lf {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace lf
