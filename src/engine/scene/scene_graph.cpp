/*
 * Owns the scenes, calls the running components in each frame step and frees what has been doomed.
 * A component remembers its index in each step's list. When it stops, its entry becomes null
 * instead of being erased, so lists can change during a walk, and Run closes the gaps afterwards.
 * Destruction is queued until DestroyDoomed, which repeats until callbacks add nothing more.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <ranges>

namespace lf {

// PersistentScene and ActiveScene count on this first entry being there.
SceneGraph::SceneGraph() { AddScene("Persistent").SetActive(true); }

SceneGraph::~SceneGraph() { DestroyObjects(Scenes()); }

SceneObject& SceneGraph::AddScene(std::string name) { return *_scenes.emplace_back(new SceneObject(std::move(name))); }

std::vector<SceneObject*> SceneGraph::Scenes() const {
    std::vector<SceneObject*> scenes;
    scenes.reserve(_scenes.size());
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

void SceneGraph::Run(EFrameStep step) {
    static constexpr std::array Callbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    StartNewComponents();

    const int which = static_cast<int>(step);
    auto& listed = _steps[which];
    // Those enabled during the walk wait for the next one.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        // Indexed anew each time, since a callback may grow the list or turn a later entry null.
        if (listed[i]) listed[i]->Call(Callbacks[which]);
    }
    if (std::erase(listed, nullptr) == 0) return;
    // Slots must follow their entries. When A, null, C becomes A, C, the slot of C goes from 2 to
    // 1; a stale 2 would make Unlist write to the wrong place.
    for (int i = 0; i < std::ssize(listed); ++i) listed[i]->_stepSlots[which] = i;
}

void SceneGraph::StartNewComponents() {
    // The size is read on each round, so components enabled by a Start are started in this same
    // pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // One that was disabled and enabled again is queued twice, but the flag lets Start run
        // once. One not running now is dropped, and List queues it again later.
        if (component && component->_isRunning && !std::exchange(component->_hasStarted, true)) {
            component->Call(&Component::Start);
        }
    }
    _unstarted.clear();
}

void SceneGraph::List(Component& component) {
    if (!component._hasStarted) _unstarted.emplace_back(component);
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        // A step left for good holds NeverListed, so enabling the component again does not bring
        // it back there.
        if (component._stepSlots[step] != Component::NotListed) continue;
        component._stepSlots[step] = static_cast<int>(_steps[step].size());
        _steps[step].push_back(&component);
    }
}

void SceneGraph::Unlist(Component& component) {
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        int& slot = component._stepSlots[step];
        if (slot >= 0) _steps[step][std::exchange(slot, Component::NotListed)] = nullptr;
    }
}

void SceneGraph::UnlistForGood(Component& component, EFrameStep step) {
    const int which = static_cast<int>(step);
    const int slot = std::exchange(component._stepSlots[which], Component::NeverListed);
    if (slot >= 0) _steps[which][slot] = nullptr;
}

void SceneGraph::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The queue is emptied before the walk, so what callbacks doom meanwhile goes into a fresh
        // one for the next round.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) RemoveComponent(*component);
        }
        std::vector<SceneObject*> tops;
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            // An object under a destroyed parent goes with that parent's subtree. As a top of its
            // own it would be handled twice.
            if (object && !(object->_parent && object->_parent->IsDestroyed())) tops.push_back(object.Get());
        }
        DestroyObjects(tops);
    }
}

void SceneGraph::DestroyEverything() {
    // The scenes go before the persistent objects, which their callbacks may still use.
    for (SceneObject* scene : Scenes() | std::views::drop(1)) scene->Destroy();
    DestroyDoomed();
    // The persistent scene itself stays; only its roots are destroyed, last sibling first.
    const auto roots = PersistentScene().Children();
    for (SceneObject* root : roots | std::views::reverse) root->Destroy();
    DestroyDoomed();
}

// In three passes, so that every callback finds the other objects whole: disable all, notify all, free all.
void SceneGraph::DestroyObjects(const std::vector<SceneObject*>& tops) {
    const auto forEachObject = [&tops](auto action) {
        for (const SceneObject* top : tops) std::ranges::for_each(top->Subtree(), action);
    };
    // Dying makes UpdateActiveFlags count an object as inactive, so SyncActive disables the
    // subtree, and it keeps MoveUnder from taking anything out.
    forEachObject([](SceneObject* object) { object->_isDoomed = object->_isDying = true; });
    for (SceneObject* top : tops) top->SyncActive();
    forEachObject([](SceneObject* object) { object->ForEachComponent(&Component::Retire); });
    forEachObject([](SceneObject* object) {
        // Done for all before any is freed, so that destructors do not follow a Ref to an object
        // already gone.
        object->ExpireRefs();
        for (const auto& component : object->_components) component->ExpireRefs();
    });
    for (SceneObject* top : tops) {
        if (top->_parent) {
            // The returned owner is dropped at once, which frees the object with all below it.
            top->Detach();
        } else {
            const auto place = std::ranges::find(_scenes, top, &std::unique_ptr<SceneObject>::get);
            // Taken out of the list first and freed at the end of the block, when _scenes is
            // consistent again.
            const auto scene = std::move(*place);
            _scenes.erase(place);
        }
    }
}

void SceneGraph::RemoveComponent(Component& component) {
    component.Retire();
    auto& components = component.Object()._components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const auto removed = std::move(*place);
    components.erase(place);
}

}  // namespace lf
