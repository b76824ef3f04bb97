#pragma once

#include <concepts>
#include <string_view>

#include "engine/canvas/layouts.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// How a view finds its parts:  auto& title = Element<Label>(*this, "Header/Title");
// Each name of a path is the nearest descendant of that name, hidden ones included, so levels may be left out.
namespace lf {

// Where a look-up starts: a scene object, or the object of a component.
struct ElementRoot {
    ElementRoot(SceneObject& object) : Object(object) {}
    ElementRoot(const Component& component) : Object(component.Object()) {}

    SceneObject& Object;
};

inline SceneObject* FindElement(ElementRoot root, std::string_view path) { return root.Object.FindBelow(path); }

template <class T>
T* FindElement(ElementRoot root, std::string_view path) {
    SceneObject* element = FindElement(root, path);
    return element ? element->GetComponent<T>() : nullptr;
}

// A missing element or component throws an error that names the layout and the element.
SceneObject& Element(ElementRoot root, std::string_view path);

template <class T>
T& Element(ElementRoot root, std::string_view path) {
    return Element(root, path).RequireComponent<T>();
}

// Another component of the same element.
template <class T>
T& Require(ElementRoot element) {
    return element.Object.RequireComponent<T>();
}

inline RectTransform& RectOf(ElementRoot element) { return Require<RectTransform>(element); }

// The same component on a clone of its element, which is a layout's root or wrapped in `Template`. The clone is fresh
// from the layout and comes last under `parent` (by default the original's).
template <std::derived_from<Component> T>
T& Clone(T& original, SceneObject* parent = nullptr) {
    const SceneObject& object = original.Object();
    return object.Clone(parent ? parent : object.Parent()).template RequireComponent<T>();
}

}  // namespace lf
