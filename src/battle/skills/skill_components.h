#pragma once

namespace lf {

class ComponentRegistry;

// The hero's casting and the skills' effects.
void RegisterSkillComponents(ComponentRegistry& registry);

}  // namespace lf
