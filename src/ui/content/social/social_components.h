#pragma once

namespace lf {

class ComponentRegistry;

// The chat and the leaderboard.
void RegisterSocialScreens(ComponentRegistry& registry);

}  // namespace lf
