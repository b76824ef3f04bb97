/*
 * Finds the factory for a component's name and runs it on the object, adding to its errors where
 * they arose.
 */
#include "engine/scene/component_registry.h"

#include <fmt/format.h>

namespace lf {

// A name added again replaces the earlier factory.
void ComponentRegistry::Add(std::string name, Factory factory) {
    _factories.insert_or_assign(std::move(name), std::move(factory));
}

Component& ComponentRegistry::Create(const std::string& name, SceneObject& object, const Props& props) const {
    const auto factory = _factories.find(name);
    if (factory == _factories.end()) {
        throw std::runtime_error(fmt::format("{}: there is no component called {}", object.Path(), name));
    }
    try {
        return factory->second(object, props);
    } catch (const std::exception& failure) {
        // Callers see a runtime_error whatever was thrown; only the original message is carried
        // over.
        throw std::runtime_error(fmt::format("{}, component {}: {}", object.Path(), name, failure.what()));
    }
}

}  // namespace lf
