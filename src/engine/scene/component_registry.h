#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/type_name.h"
#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// The components that scenes, templates and layouts can name.
class ComponentRegistry {
public:
    using Factory = std::function<Component&(SceneObject&, const Props&)>;

    static ComponentRegistry& Get() { return PerRun<ComponentRegistry>(); }

    // Registers each type under its class name. It is constructed from `const Props&` if it can be, else from nothing.
    template <class... Types>
    void Add() {
        (Add(TypeName<Types>(), &Make<Types>), ...);
    }
    void Add(std::string name, Factory factory);

    bool Contains(const std::string& name) const { return _factories.contains(name); }
    // An unknown name and bad properties are errors that name the object and the component.
    Component& Create(const std::string& name, SceneObject& object, const Props& props = Props::object()) const;

private:
    template <class T>
    static Component& Make(SceneObject& object, const Props& props) {
        if constexpr (std::constructible_from<T, const Props&>) {
            return object.AddComponent<T>(props);
        } else {
            return object.AddComponent<T>();
        }
    }

    std::unordered_map<std::string, Factory> _factories;
};

}  // namespace lf
