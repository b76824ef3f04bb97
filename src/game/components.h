#pragma once

namespace lf {

class ComponentRegistry;

// Makes known every component that a scene, a template or a layout can name.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace lf
