#pragma once

namespace lf {

class ComponentRegistry;

// The main screen, and the screens that frame stages and dungeons.
void RegisterHudScreens(ComponentRegistry& registry);

}  // namespace lf
