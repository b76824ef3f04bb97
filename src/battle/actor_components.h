#pragma once

namespace lf {

class ComponentRegistry;

// The hero, monsters, bosses and pets, with their brains' actions and their damage carriers.
void RegisterActorComponents(ComponentRegistry& registry);

}  // namespace lf
