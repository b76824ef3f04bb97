#pragma once

namespace lf {

class ComponentRegistry;

// Colliders, animators, cameras and all that is seen on the battle field.
void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace lf
