#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// The description of an object and all below it, read from JSON. Every key is optional:
//
//     { "template": "monsters/base",        another template that this one is laid over, key by key (null removes)
//       "active": true, "tag": "Player", "layer": 0,
//       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//       "components": { "Health": { "maximum": 10 }, "Glow#2": { "enabled": false } },
//       "children": { "Body": { ... } } }
//
// Order is kept. "#" and what follows it is dropped from a name, so that one can stand twice. A scene has only
// "children".
struct ObjectTemplate {
    // The copy has the template's name. Its children are made before its components, and nothing wakes until all is
    // there.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // Leaves the copy inactive, to be placed and set up before it wakes.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;
    void InstantiateChildren(SceneObject& parent) const;
    bool HasComponent(std::string_view name) const;

    std::string Name;
    bool IsActive = true;
    std::string Tag;
    int Layer = 0;
    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{1};
    std::vector<std::pair<std::string, Props>> Components;
    std::vector<ObjectTemplate> Children;
    // Set in every part of a template that Templates::LoadShared read, to the whole template. Each copy holds the
    // whole, because a copy is cloned from its template: the template lives as long as its last copy.
    std::weak_ptr<const ObjectTemplate> Whole;
};

// The templates of assets/templates/, by address: the path without ".json". One is named after the last part of its
// address, is read once and lives as long as the run. A malformed file is an error that names it.
namespace Templates {
// Null when there is no such file.
const ObjectTemplate* Find(std::string_view address);
const ObjectTemplate& Get(std::string_view address);
// Get, arriving on a later frame. Never null.
Task<const ObjectTemplate*> Load(std::string address);
// A template of its own, read anew and not kept here: it lives as long as those who hold it or a copy of it.
Task<std::shared_ptr<const ObjectTemplate>> LoadShared(std::string address);
const ObjectTemplate& Scene(std::string_view name);
}  // namespace Templates

}  // namespace lf
