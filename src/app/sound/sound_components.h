/*
 * Declares the call that registers the sound components with a registry.
 */
#pragma once

namespace lf {

class ComponentRegistry;

void RegisterSoundComponents(ComponentRegistry& registry);

}  // namespace lf
