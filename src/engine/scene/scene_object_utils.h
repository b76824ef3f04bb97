#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

// Short forms for the chores of the scene tree. Wherever they take an object, a component stands for its object.
namespace lf::SceneObjectUtils {

struct Target {
    Target(SceneObject& object) : Object(object) {}
    Target(const Component& component) : Object(component.Object()) {}
    SceneObject& Object;
};

// The T on the descendant at exactly this path, or null. Logs nothing.
template <class T>
T* Find(Target from, std::string_view path) {
    const SceneObject* object = from.Object.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// Leaves `output` alone when there is none.
template <class T>
void Find(Target from, std::string_view path, T*& output) {
    if (T* found = Find<T>(from, path)) output = found;
}

// "SceneObjectUtils.Find: no {what} at {path}" on the error log.
void LogMissing(std::string_view what, std::string_view path);

template <class T>
T* ComponentOrLog(const SceneObject& object, std::string_view path) {
    T* found = object.GetComponent<T>();
    if (!found) LogMissing(TypeName<T>(), path);
    return found;
}

// Find, with an error in the log for a missing object or component.
template <class T>
T* FindOrDefault(Target from, std::string_view path) {
    if (const SceneObject* object = from.Object.Find(path)) return ComponentOrLog<T>(*object, path);
    LogMissing("scene object", path);
    return nullptr;
}

// Among all objects active in the hierarchy. Only a missing component is logged.
template <class T>
T* FindOrDefault(std::string_view path) {
    const SceneObject* object = Scenes::Find(path);
    return object ? ComponentOrLog<T>(*object, path) : nullptr;
}

inline void Show(Target target) { target.Object.Show(); }
inline void Hide(Target target) { target.Object.Hide(); }
inline void SetShow(Target target, bool show) { target.Object.SetActive(show); }
inline void SetHide(Target target, bool hide) { target.Object.SetActive(!hide); }
inline bool IsShow(Target target) { return target.Object.IsActive(); }
inline bool IsGlobalShow(Target target) { return target.Object.IsActiveInHierarchy(); }
// The names from the root down, joined with "/".
inline std::string GetPath(Target target) { return target.Object.Path(); }

// Each reads the position once, changes the coordinates that it names and writes it back once.
template <class Change>
void Move(Target target, Change change) {
    Vec3 position = target.Object.Position();
    change(position);
    target.Object.SetPosition(position);
}
template <class Change>
void MoveLocal(Target target, Change change) {
    Vec3 position = target.Object.LocalPosition;
    change(position);
    target.Object.LocalPosition = position;
}
// clang-format off
inline void SetX(Target t, float x) { Move(t, [=](Vec3& p) { p.x = x; }); }
inline void SetY(Target t, float y) { Move(t, [=](Vec3& p) { p.y = y; }); }
inline void SetZ(Target t, float z) { Move(t, [=](Vec3& p) { p.z = z; }); }
inline void SetXY(Target t, float x, float y) { Move(t, [=](Vec3& p) { p.x = x; p.y = y; }); }
inline void SetXZ(Target t, float x, float z) { Move(t, [=](Vec3& p) { p.x = x; p.z = z; }); }
inline void SetYZ(Target t, float y, float z) { Move(t, [=](Vec3& p) { p.y = y; p.z = z; }); }
inline void AddX(Target t, float x) { Move(t, [=](Vec3& p) { p.x += x; }); }
inline void AddY(Target t, float y) { Move(t, [=](Vec3& p) { p.y += y; }); }
inline void AddZ(Target t, float z) { Move(t, [=](Vec3& p) { p.z += z; }); }
inline void SetLocalX(Target t, float x) { MoveLocal(t, [=](Vec3& p) { p.x = x; }); }
inline void SetLocalY(Target t, float y) { MoveLocal(t, [=](Vec3& p) { p.y = y; }); }
inline void SetLocalZ(Target t, float z) { MoveLocal(t, [=](Vec3& p) { p.z = z; }); }
inline void SetLocalXY(Target t, float x, float y) { MoveLocal(t, [=](Vec3& p) { p.x = x; p.y = y; }); }
inline void SetLocalXZ(Target t, float x, float z) { MoveLocal(t, [=](Vec3& p) { p.x = x; p.z = z; }); }
inline void SetLocalYZ(Target t, float y, float z) { MoveLocal(t, [=](Vec3& p) { p.y = y; p.z = z; }); }
inline void AddLocalX(Target t, float x) { MoveLocal(t, [=](Vec3& p) { p.x += x; }); }
inline void AddLocalY(Target t, float y) { MoveLocal(t, [=](Vec3& p) { p.y += y; }); }
inline void AddLocalZ(Target t, float z) { MoveLocal(t, [=](Vec3& p) { p.z += z; }); }
// clang-format on

}  // namespace lf::SceneObjectUtils

namespace lf::Utils {

// The candidates for FindChild, in the order they are tried; an empty name matches all. Recursive: the object itself
// and its descendants active in the hierarchy, depth first, by exact name. Otherwise its children, and with
// `constain` also those whose name contains the one asked for.
std::vector<SceneObject*> MatchChildren(const SceneObject* object, std::string_view name, bool recursive,
                                        bool constain);

// The first match, or null.
SceneObject* FindChild(const SceneObject* object, std::string_view name, bool recursive = false, bool constain = false);

// The T of the first match that has one, or null.
template <class T>
T* FindChild(const SceneObject* object, std::string_view name, bool recursive = false, bool constain = false) {
    for (const SceneObject* child : MatchChildren(object, name, recursive, constain)) {
        if (T* found = child->GetComponent<T>()) return found;
    }
    return nullptr;
}

// FindChild without the contains rule.
template <class T>
T* FindThisChild(const SceneObject* object, std::string_view name, bool recursive = false) {
    return FindChild<T>(object, name, recursive);
}

}  // namespace lf::Utils
