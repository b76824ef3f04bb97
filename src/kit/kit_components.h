#pragma once

namespace lf {

class ComponentRegistry;

// Characters, brains, health, weapons and pools.
void RegisterKitComponents(ComponentRegistry& registry);

}  // namespace lf
