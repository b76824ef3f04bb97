#pragma once

namespace lf {

class ComponentRegistry;

// The pages of the sanctuary tab: artifacts, altars, slates and essences.
void RegisterSanctuaryScreens(ComponentRegistry& registry);

}  // namespace lf
