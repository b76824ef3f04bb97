#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lf {

// The engine's own bookkeeping behind scene objects: who owns the scenes, who is called in which step, and what is
// destroyed at the end of the frame. Game code uses SceneObject and Scenes instead.
class SceneGraph {
public:
    static SceneGraph& Get() { return PerRun<SceneGraph>(); }
    SceneGraph();
    ~SceneGraph();

    // A scene is a hidden object whose children are its roots. A new one is inactive.
    SceneObject& AddScene(std::string name);
    // The chosen scene while it is open, else the oldest that is, else the persistent one.
    SceneObject& ActiveScene() const { return ChosenScene ? *ChosenScene : *_scenes[_scenes.size() > 1 ? 1 : 0]; }
    SceneObject& PersistentScene() const { return *_scenes.front(); }
    // The persistent scene first.
    std::vector<SceneObject*> Scenes() const;
    static void MoveToScene(SceneObject& object, SceneObject& scene) { object.MoveUnder(scene); }

    void Run(EFrameStep step);
    void DestroyDoomed();
    void DestroyEverything();

    void List(Component& component);
    void Unlist(Component& component);
    void UnlistForGood(Component& component, EFrameStep step);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { _doomedComponents.emplace_back(component); }

    Ref<SceneObject> ChosenScene;
    SceneObject* ObjectUnderConstruction = nullptr;

private:
    void StartNewComponents();
    void DestroyObjects(const std::vector<SceneObject*>& tops);
    static void RemoveComponent(Component& component);

    std::array<std::vector<Component*>, 3> _steps;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _scenes;
};

}  // namespace lf
