#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

// Short forms for the chores of the scene tree. Wherever they take an object, a component stands for its object.
namespace lf::SceneObjectUtils {

struct Target {
    Target(SceneObject& object) : Object(object) {}
    Target(const Component& component) : Object(component.Object()) {}
    SceneObject& Object;
};

// The T at exactly this path, or null.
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

void LogMissing(const std::string& what, std::string_view path);

template <class T>
T* ComponentOrLog(const SceneObject& object, std::string_view path) {
    T* found = object.GetComponent<T>();
    if (!found) LogMissing(TypeName<T>(), path);
    return found;
}

// Find, with an error in the log for a miss.
template <class T>
T* FindOrDefault(Target from, std::string_view path) {
    if (const SceneObject* object = from.Object.Find(path)) return ComponentOrLog<T>(*object, path);
    LogMissing("scene object", path);
    return nullptr;
}

// Among all active objects. Only a missing component is logged.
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
inline std::string GetPath(Target target) { return target.Object.Path(); }

// Each changes the coordinates that it names and keeps the others.
template <class Change>
void Move(Target target, Change change) {
    Vec3 position = target.Object.Position();
    change(position);
    target.Object.SetPosition(position);
}
// clang-format off
inline void SetX(Target t, float x) { Move(t, [=](Vec3& p) { p.x = x; }); }
inline void SetY(Target t, float y) { Move(t, [=](Vec3& p) { p.y = y; }); }
inline void SetZ(Target t, float z) { Move(t, [=](Vec3& p) { p.z = z; }); }
inline void SetXY(Target t, float x, float y) { Move(t, [=](Vec3& p) { p = {x, y, p.z}; }); }
inline void SetXZ(Target t, float x, float z) { Move(t, [=](Vec3& p) { p = {x, p.y, z}; }); }
inline void SetYZ(Target t, float y, float z) { Move(t, [=](Vec3& p) { p = {p.x, y, z}; }); }
inline void AddX(Target t, float x) { Move(t, [=](Vec3& p) { p.x += x; }); }
inline void AddY(Target t, float y) { Move(t, [=](Vec3& p) { p.y += y; }); }
inline void AddZ(Target t, float z) { Move(t, [=](Vec3& p) { p.z += z; }); }
inline void SetLocalX(Target t, float x) { t.Object.LocalPosition.x = x; }
inline void SetLocalY(Target t, float y) { t.Object.LocalPosition.y = y; }
inline void SetLocalZ(Target t, float z) { t.Object.LocalPosition.z = z; }
inline void SetLocalXY(Target t, float x, float y) { SetLocalX(t, x); SetLocalY(t, y); }
inline void SetLocalXZ(Target t, float x, float z) { SetLocalX(t, x); SetLocalZ(t, z); }
inline void SetLocalYZ(Target t, float y, float z) { SetLocalY(t, y); SetLocalZ(t, z); }
inline void AddLocalX(Target t, float x) { t.Object.LocalPosition.x += x; }
inline void AddLocalY(Target t, float y) { t.Object.LocalPosition.y += y; }
inline void AddLocalZ(Target t, float z) { t.Object.LocalPosition.z += z; }
// clang-format on

// The objects whose name matches; an empty name matches all. Recursive: the object itself and its active descendants,
// by exact name. Otherwise its children, and with `constain` also those whose name contains the one asked for.
std::vector<SceneObject*> MatchChildren(const SceneObject* object, std::string_view name, bool recursive,
                                        bool constain);

SceneObject* FindChild(const SceneObject* object, std::string_view name, bool recursive = false, bool constain = false);

template <class T>
T* FindChild(const SceneObject* object, std::string_view name, bool recursive = false, bool constain = false) {
    for (const SceneObject* child : MatchChildren(object, name, recursive, constain)) {
        if (T* found = child->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* FindThisChild(const SceneObject* object, std::string_view name, bool recursive = false) {
    return FindChild<T>(object, name, recursive);
}

}  // namespace lf::SceneObjectUtils
