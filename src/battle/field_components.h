#pragma once

namespace lf {

class ComponentRegistry;

// What the battle scenes hold besides the actors: spawn points, cameras, entrances, dungeon rules and drops.
void RegisterFieldComponents(ComponentRegistry& registry);

}  // namespace lf
