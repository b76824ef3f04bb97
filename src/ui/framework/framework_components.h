#pragma once

namespace lf {

class ComponentRegistry;

// The components behind the shared widgets, and the overlays that every scene has.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace lf
