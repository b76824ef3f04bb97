#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lf {

// A node of a scene: a name, an active flag, a transform, children and components. Its parent owns it. Destruction
// waits for the end of the frame, so a plain pointer is good for the frame in which it was got; keep a Ref for longer.
class SceneObject final : public Referable {
public:
    // Makes an inactive object like this one under the given parent.
    using Recipe = std::function<SceneObject&(SceneObject* parent)>;

    // Without a parent it is a root of the active scene. To put an object together before any of it wakes, make it
    // inactive and activate it afterwards.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool isActive = true);
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined with "/".
    std::string Path() const;
    const std::string& SceneName() const;
    std::string Tag;
    int Layer = 0;

    // The object's own flag. Setting it enables or disables the components below at once.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Emits IsActiveInHierarchy when that has changed, after the components have heard of it.
    Signal<bool> OnActiveInHierarchyChanged;

    void Destroy();
    // True from the call of Destroy on it or on an ancestor.
    bool IsDestroyed() const { return _isDoomed || (_parent && _parent->IsDestroyed()); }

    // Only objects made from a template or a layout know how to be cloned. A clone is as its data describes it, not as
    // this object is now, except that it takes over the name and the active flag.
    SceneObject& Clone(SceneObject* parent) const;
    SceneObject& Clone() const { return Clone(Parent()); }
    void SetRecipe(Recipe recipe) { _recipe = std::move(recipe); }

    // Null for a root.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    // Keeps the local transform. Null makes it a root of its scene.
    void SetParent(SceneObject* parent);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The descendant at a path such as "Panel/Title", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // The same, but each name may lie at any depth below the one before it; the shallowest match wins.
    SceneObject* FindBelow(std::string_view path) const;
    // FindBelow, with an error that names this object and the path instead of null.
    SceneObject& Require(std::string_view path) const;
    template <class T>
    T& Require(std::string_view path) const {
        return Require(path).RequireComponent<T>();
    }
    // This object and all below it, depth first.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;

    // If the object is active, the component wakes and is enabled inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach([&] { return std::make_unique<T>(std::forward<Args>(args)...); }));
    }
    // The first component that is a T, which may be an interface; or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        AppendComponents(all);
        return all;
    }
    // These three look at this object too.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (!includeInactive && !child->_isActive) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(includeInactive)) object->AppendComponents(all);
        return all;
    }

    // The place in the world. Screen elements have a RectTransform instead.
    Vec3 LocalPosition{0};
    Quat LocalRotation = NoRotation;
    Vec3 LocalScale{1};
    Vec3 Position() const { return Parent() ? _parent->TransformPoint(LocalPosition) : LocalPosition; }
    Quat Rotation() const { return Parent() ? _parent->Rotation() * LocalRotation : LocalRotation; }
    Vec3 Scale() const { return Parent() ? _parent->Scale() * LocalScale : LocalScale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    // From this object's space to the world's.
    Vec3 TransformPoint(const Vec3& local) const;

private:
    friend class SceneGraph;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    Component& Attach(const std::function<std::unique_ptr<Component>()>& make);
    void MoveUnder(SceneObject& parent);
    std::unique_ptr<SceneObject> Detach();
    void HierarchyChanged();
    void SyncActive();
    void UpdateActiveFlags(std::vector<SceneObject*>& changed);
    void ForEachComponent(void (Component::*step)());
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void AppendComponents(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    std::string _name;
    // A root's parent is the hidden object that stands for its scene.
    SceneObject* _parent = nullptr;
    // Children are declared last so that they are freed first.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Recipe _recipe;
    bool _isActive = false;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;
    bool _isDying = false;
};

}  // namespace lf
