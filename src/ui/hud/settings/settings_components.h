#pragma once

namespace lf {

class ComponentRegistry;

// The windows of the player's own affairs: settings, language, power-save, status and coupons.
void RegisterSettingsScreens(ComponentRegistry& registry);

}  // namespace lf
