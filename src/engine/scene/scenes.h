#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lf {

// A scene on its way in.
struct SceneLoad {
    static constexpr float WaitingForActivation = 0.9f;

    float Progress = 0;
    // While false, the load stops at WaitingForActivation and nothing of the scene exists.
    bool AllowActivation = true;
    bool IsDone() const { return Progress >= 1; }
};

// The scenes of assets/scenes/ (see ObjectTemplate for the format). Loads and unloads happen at the end of a later
// frame.
namespace Scenes {

// Closes every open scene and opens this one. Persistent objects stay.
void Load(std::string name);
// Opens it beside the others; the active scene stays the same.
std::shared_ptr<SceneLoad> LoadAdditive(std::string name, bool allowActivation = true);
void Unload(std::string_view name);
// Opens an empty scene at once, for tests.
void OpenEmpty(std::string name);

// Emits a scene's name after its objects have woken and before they start.
Signal<std::string>& OnLoaded();
// Emits the name of the scene that has become the active one: a scene opened in place of all others, or one made
// active with SetActive.
Signal<std::string>& OnActiveChanged();

// The scene that gets new root objects.
const std::string& ActiveName();
void SetActive(std::string_view name);
bool IsLoaded(std::string_view name);
std::vector<SceneObject*> RootsOf(std::string_view name);
// Of all scenes, the persistent objects first.
std::vector<SceneObject*> Roots();

// Both make the object a root.
void MoveToScene(SceneObject& object, std::string_view name);
void KeepAcrossScenes(SceneObject& object);

// These two see only what is active in the hierarchy. The path may begin at any depth.
SceneObject* Find(std::string_view path);
SceneObject* FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(bool includeInactive = true) {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        if (!includeInactive && !root->IsActiveInHierarchy()) continue;
        const auto found = root->GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
T* FindFirst(bool includeInactive = true) {
    for (const SceneObject* root : Roots()) {
        if (!includeInactive && !root->IsActiveInHierarchy()) continue;
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace Scenes

namespace detail {
void AdvanceSceneLoads();
}

}  // namespace lf
