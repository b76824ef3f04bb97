#pragma once

#include <string_view>

#include "engine/scene/component_registry.h"

// Makes scene objects from the QML files in assets/layouts. An element becomes an object when it has an objectName, an
// Attach or a textKey, or takes the pointer; other items are decoration. Errors throw and name the file.
namespace lf::Layouts {

// `address` is "area/View". The objects wake only once the whole tree stands. Under a parent that is an element, the
// layout is drawn inside that element.
SceneObject& Load(std::string_view address, SceneObject* parent = nullptr);

// Lets scenes name layouts:  "Hud": { "components": { "Layout": { "address": "hud/Hud" } } }
// The layout's root becomes a child of that object.
void Register(ComponentRegistry& registry);

}  // namespace lf::Layouts
