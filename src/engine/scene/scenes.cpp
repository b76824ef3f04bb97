/*
 * Queues scene loads, opens them when AdvanceSceneLoads runs, and searches the open scenes. A
 * scene is itself a SceneObject held by the SceneGraph, and its children are the roots that
 * callers see. The queue and both signals share one SceneLoads per run, while the graph keeps the
 * chosen and the persistent scene.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_graph.h"

namespace lf {
namespace {

// The state is shared with the caller of LoadAdditive, so it outlives this entry and can allow
// activation while the entry waits.
struct PendingLoad {
    std::string name;
    bool replacesOthers = false;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
};

struct SceneLoads {
    std::vector<PendingLoad> pending;
    Signal<std::string> loaded;
    Signal<std::string> activeChanged;
};

// If two open scenes have the same name, the first in the graph's order is the one found.
SceneObject* FindScene(std::string_view name) {
    for (SceneObject* scene : SceneGraph::Get().Scenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

template <class Match>
SceneObject* FindActive(Match match) {
    for (const SceneObject* root : Scenes::Roots()) {
        for (SceneObject* object : root->Subtree(false)) {
            SceneObject* found = match(*object);
            // The match may lie below the object tried, and SceneObject::Find also returns
            // inactive ones, so it is checked here; a hidden match does not end the search.
            if (found && found->IsActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

void Open(const PendingLoad& load) {
    // Fetched before anything is closed: if this throws, the open scenes are still there.
    const ObjectTemplate& description = Templates::Scene(load.name);
    SceneGraph& graph = SceneGraph::Get();
    if (load.replacesOthers) {
        for (SceneObject* scene : graph.Scenes()) {
            if (scene != &graph.PersistentScene()) scene->Destroy();
        }
        // Destroy alone would leave the old scenes until the end of the frame; this removes them
        // before the new one is added.
        graph.DestroyDoomed();
    }
    SceneObject& scene = graph.AddScene(load.name);
    description.InstantiateChildren(scene);
    // Activation comes after all children are made, so components wake with the whole scene in
    // place.
    scene.SetActive(true);
    // Set before the signals, so that their listeners already see IsDone.
    load.state->Progress = 1;
    Scenes::OnLoaded().Emit(load.name);
    if (load.replacesOthers) Scenes::OnActiveChanged().Emit(load.name);
}

}  // namespace

void detail::AdvanceSceneLoads() {
    auto& pending = PerRun<SceneLoads>().pending;
    // The queue is emptied first, so a load requested while a scene opens goes into the new queue
    // and does not disturb this loop.
    for (PendingLoad& load : std::exchange(pending, {})) {
        // A new load has progress 0 and is put back at 0.9; a later call opens it once activation
        // is allowed.
        if (load.state->Progress > 0 && load.state->AllowActivation) {
            Log::Guard("Loading the scene " + load.name, [&] { Open(load); });
        } else {
            load.state->Progress = SceneLoad::WaitingForActivation;
            pending.push_back(std::move(load));
        }
    }
}

// Assigning replaces the whole queue, so additive loads still waiting there are dropped and the
// last Load wins.
void Scenes::Load(std::string name) { PerRun<SceneLoads>().pending = {{std::move(name), true}}; }

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string name, bool allowActivation) {
    auto state = PerRun<SceneLoads>().pending.emplace_back(std::move(name)).state;
    state->AllowActivation = allowActivation;
    return state;
}

void Scenes::Unload(std::string_view name) {
    if (SceneObject* scene = FindScene(name)) scene->Destroy();
}

void Scenes::OpenEmpty(std::string name) { SceneGraph::Get().AddScene(std::move(name)).SetActive(true); }

Signal<std::string>& Scenes::OnLoaded() { return PerRun<SceneLoads>().loaded; }

Signal<std::string>& Scenes::OnActiveChanged() { return PerRun<SceneLoads>().activeChanged; }

const std::string& Scenes::ActiveName() { return SceneGraph::Get().ActiveScene().Name(); }

void Scenes::SetActive(std::string_view name) {
    SceneGraph& graph = SceneGraph::Get();
    const SceneObject* before = &graph.ActiveScene();
    // An unknown name stores null and leaves the choice to the graph, hence the comparison of the
    // active scene before and after.
    graph.ChosenScene = FindScene(name);
    if (&graph.ActiveScene() != before) OnActiveChanged().Emit(graph.ActiveScene().Name());
}

bool Scenes::IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }

std::vector<SceneObject*> Scenes::RootsOf(std::string_view name) {
    const SceneObject* scene = FindScene(name);
    return scene ? scene->Children() : std::vector<SceneObject*>{};
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots;
    for (const SceneObject* scene : SceneGraph::Get().Scenes()) {
        std::ranges::copy(scene->Children(), std::back_inserter(roots));
    }
    return roots;
}

void Scenes::MoveToScene(SceneObject& object, std::string_view name) {
    SceneObject* scene = FindScene(name);
    if (!scene) throw std::invalid_argument(fmt::format("The scene {} is not open", name));
    SceneGraph::MoveToScene(object, *scene);
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
    SceneGraph::MoveToScene(object, SceneGraph::Get().PersistentScene());
}

SceneObject* Scenes::Find(std::string_view path) {
    const auto slash = path.find('/');
    // For "Panel/Title", each active object named "Panel" is tried in turn and "Title" is looked
    // up below it; without a slash the object itself is the match.
    return FindActive([&](SceneObject& object) -> SceneObject* {
        if (object.Name() != path.substr(0, slash)) return nullptr;
        return slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
    });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return FindActive([&](SceneObject& object) { return object.Tag == tag ? &object : nullptr; });
}

}  // namespace lf
