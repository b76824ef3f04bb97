#pragma once

namespace lf {

class ComponentRegistry;

// The growth tab's skill page and its two popups.
void RegisterSkillScreens(ComponentRegistry& registry);

}  // namespace lf
