#pragma once

namespace lf {

class ComponentRegistry;

// The summon tab, with its result and odds popups.
void RegisterDrawingScreens(ComponentRegistry& registry);

}  // namespace lf
