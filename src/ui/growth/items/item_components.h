#pragma once

namespace lf {

class ComponentRegistry;

// The inventory tab, the pet tab and the popups that they open.
void RegisterItemScreens(ComponentRegistry& registry);

}  // namespace lf
