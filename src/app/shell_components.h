/*
 * Declares the call that registers the shell's components with a registry.
 */
#pragma once

namespace lf {

class ComponentRegistry;

void RegisterShellComponents(ComponentRegistry& registry);

}  // namespace lf
