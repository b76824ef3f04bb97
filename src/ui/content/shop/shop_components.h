/*
 * Declares the call that registers the shop's components and screens.
 */
#pragma once

namespace lf {

class ComponentRegistry;

void RegisterShopScreens(ComponentRegistry& registry);

}  // namespace lf
