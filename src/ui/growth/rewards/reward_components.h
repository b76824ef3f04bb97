#pragma once

namespace lf {

class ComponentRegistry;

// The reward popups, and the item slots that they share with other screens.
void RegisterRewardScreens(ComponentRegistry& registry);

}  // namespace lf
