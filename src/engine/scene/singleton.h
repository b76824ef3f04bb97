#pragma once

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace lf {

// A component that is reached through its type and dies with its scene. It registers just before its Awake, replacing
// any earlier one.
template <class T>
class Singleton : public Component {
public:
    ~Singleton() override {
        if (_instance == this) _instance = nullptr;
    }

    static T& Instance() {
        if (!_instance) throw std::logic_error("There is no " + TypeName<T>());
        return *TryGetInstance();
    }
    static T* TryGetInstance() { return static_cast<T*>(_instance); }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    void Register() { _instance = this; }

private:
    bool Claim() override {
        Register();
        return true;
    }

    static inline Singleton* _instance = nullptr;
};

// A singleton that survives scene changes. A second one is constructed but gets no callback, and its object is
// destroyed; so set up in Awake, not in the constructor.
template <class T>
class PersistentSingleton : public Singleton<T> {
private:
    bool Claim() final {
        if (this->HasInstance()) return false;
        this->Register();
        Scenes::KeepAcrossScenes(this->Object());
        return true;
    }
};

// Makes a system on a root object of its own, named like "[InventorySystem]".
template <class T, class... Args>
T& CreateSystem(Args&&... args) {
    return SceneObject::Create("[" + TypeName<T>() + "]").template AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace lf
