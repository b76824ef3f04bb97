#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

// Short forms for the chores of the scene tree. Wherever they take an object, a component stands for its object.
namespace lf::SceneObjectUtils {

struct Target {
    Target(SceneObject& object) : Object(object) {}
    Target(const Component& component) : Object(component.Object()) {}
    SceneObject& Object;
};

inline void SetShow(Target target, bool show) { target.Object.SetActive(show); }

// Changes the coordinate that it names and keeps the others.
inline void SetY(Target target, float y) {
    Vec3 position = target.Object.Position();
    position.y = y;
    target.Object.SetPosition(position);
}

}  // namespace lf::SceneObjectUtils
