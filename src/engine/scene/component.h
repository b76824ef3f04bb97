#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/core/scope.h"

namespace lf {

class SceneObject;

// A piece of behaviour on a scene object. Override the callbacks that you need (they are private here: there is no base
// version to call). What a callback throws is logged, and the frame goes on.
//
// Object() can be used from the constructor on; in an object made from data, its children exist by then.
class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *_object; }

    // The component's own switch. It runs while that is on and its object is active in the hierarchy.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isRunning; }

    // Owns tasks and listeners until the component is destroyed.
    Scope& Life() { return _life; }
    // Owns them until it is next disabled: for a pooled object, one use. Fill it in OnEnable.
    Scope& WhileEnabled() { return _whileEnabled; }

    // Takes this component off its object at the end of the frame.
    void Remove();

protected:
    Component();

private:
    friend class SceneObject;
    friend class SceneGraph;

    // Once, when the object is first active in the hierarchy. All that are activated together wake before any is
    // enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    // The defaults take the component off that step's list, so that it costs nothing there.
    virtual void FixedUpdate() { Leave(EFrameStep::FixedUpdate); }
    virtual void Update() { Leave(EFrameStep::Update); }
    virtual void LateUpdate() { Leave(EFrameStep::LateUpdate); }
    virtual void OnDisable() {}
    // Only if it has woken. All that is destroyed in the same frame is still there.
    virtual void OnDestroy() {}
    // The object's own active flag, parent or place among its siblings has changed. Called awake or not.
    virtual void OnHierarchyChanged() {}
    // Asked just before Awake; false destroys the object without any further callback to this component.
    virtual bool Claim() { return true; }

    void Wake();
    void SyncRunning();
    void Retire();
    void Leave(EFrameStep step);
    void Call(void (Component::*callback)());

    static constexpr int NotListed = -1;
    static constexpr int NeverListed = -2;

    SceneObject* _object;
    std::array<int, 3> _stepSlots{NotListed, NotListed, NotListed};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isRetired = false;
    Scope _life;
    Scope _whileEnabled;
};

}  // namespace lf
