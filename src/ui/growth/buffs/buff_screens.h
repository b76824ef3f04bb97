#pragma once

namespace lf {

class ComponentRegistry;

// The icons of the running buffs, and the popup in which advertisements earn them.
void RegisterBuffScreens(ComponentRegistry& registry);

}  // namespace lf
