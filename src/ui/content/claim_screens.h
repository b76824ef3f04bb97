#pragma once

namespace lf {

class ComponentRegistry;

// The windows in which earned rewards wait: mail, attendance, passes, guide quests and stage milestones.
void RegisterClaimScreens(ComponentRegistry& registry);

}  // namespace lf
