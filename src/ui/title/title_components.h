/*
 * Declares the registration without pulling in the title components' headers.
 */
#pragma once

namespace lf {

class ComponentRegistry;

void RegisterTitleComponents(ComponentRegistry& registry);

}  // namespace lf
