#pragma once

namespace lf {

class ComponentRegistry;

// The growth tab, with its training, level-up and advancement pages.
void RegisterGrowthTabScreens(ComponentRegistry& registry);

}  // namespace lf
