/*
 * Declares the call that registers the event hub's screens and widgets.
 */
#pragma once

namespace lf {

class ComponentRegistry;

void RegisterEventScreens(ComponentRegistry& registry);

}  // namespace lf
