/*
 * Moves a component through its life by comparing flags. Wake calls Awake once, SyncRunning calls
 * OnEnable or OnDisable when what should run differs from what does, and Retire ends both scopes.
 * These callbacks go through Call, so one that throws is logged and the flags stay as set.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace lf {

Component::Component() : _object(SceneGraph::Get().ObjectUnderConstruction) {
    if (!_object) throw std::logic_error("A component is made with SceneObject::AddComponent");
}

Component::~Component() = default;

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    SyncRunning();
}

void Component::Remove() { SceneGraph::Get().RemoveLater(*this); }

void Component::Wake() {
    if (_isAwake || _isRetired || !_object->IsActiveInHierarchy()) return;
    if (!Claim()) {
        // Retired but not awake, so Retire will later call neither OnDisable nor OnDestroy.
        _isRetired = true;
        _object->Destroy();
        return;
    }
    _isAwake = true;
    Call(&Component::Awake);
}

void Component::SyncRunning() {
    const bool shouldRun = _isAwake && _isEnabled && !_isRetired && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    // Set before the callback, so that a SetEnabled inside it compares with the new state and does
    // not repeat this change.
    _isRunning = shouldRun;
    if (shouldRun) {
        SceneGraph::Get().List(*this);
        Call(&Component::OnEnable);
    } else {
        SceneGraph::Get().Unlist(*this);
        _whileEnabled.Clear();
        Call(&Component::OnDisable);
    }
}

void Component::Retire() {
    if (!std::exchange(_isRetired, true)) {
        SyncRunning();
        if (_isAwake) Call(&Component::OnDestroy);
    }
    _whileEnabled.End();
    _life.End();
}

void Component::Leave(EFrameStep step) { SceneGraph::Get().UnlistForGood(*this, step); }

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Exception(std::current_exception(), fmt::format("{} on {}", TypeName(typeid(*this)), _object->Path()));
    }
}

}  // namespace lf
