#pragma once

namespace lf {

class ComponentRegistry;

// The quest cards of the battle screen, the tutorial and the missions.
void RegisterQuestScreens(ComponentRegistry& registry);

}  // namespace lf
