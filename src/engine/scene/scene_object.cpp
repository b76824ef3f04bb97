/*
 * Builds, moves, searches and places the tree of scene objects. A parent owns its children, and
 * the topmost owner is the hidden object of a scene. Changes to the active flag or the place in
 * the tree go through HierarchyChanged, which tells the object's components and then has
 * SyncActive update the cached _isActiveInHierarchy of the subtree and wake, enable or disable
 * components to match. Destroy only marks and queues the object, so pointers to it hold until
 * SceneGraph frees it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_graph.h"

namespace lf {
namespace {

// "Body/Arm/Hand" gives "Body" and "Arm/Hand". An empty second part tells the finders that this is
// the last name.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Lists an object before its children. The starting object is included even when inactive, but
// without includeInactive a child that is not active hides all below it.
void CollectSubtree(const SceneObject& object, bool includeInactive, std::vector<SceneObject*>& all) {
    all.push_back(const_cast<SceneObject*>(&object));
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (includeInactive || object.Child(i).IsActive()) CollectSubtree(object.Child(i), includeInactive, all);
    }
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool isActive) {
    if (!parent) parent = &SceneGraph::Get().ActiveScene();
    SceneObject& object = *parent->_children.emplace_back(new SceneObject(std::move(name)));
    object._parent = parent;
    object._isActive = isActive;
    // Set directly, as there are no components yet to notify.
    object._isActiveInHierarchy = isActive && parent->_isActiveInHierarchy;
    return object;
}

SceneObject::~SceneObject() {
    // Newest first, since later parts may use earlier ones.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

const std::string& SceneObject::SceneName() const { return _parent ? _parent->SceneName() : _name; }

void SceneObject::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    HierarchyChanged();
}

void SceneObject::Destroy() {
    // The flag makes a second call do nothing, so an object is queued once.
    if (!std::exchange(_isDoomed, true)) SceneGraph::Get().DestroyLater(*this);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    if (!_recipe)
        throw std::logic_error(fmt::format("{} has no template or layout of its own to be cloned from", Path()));
    // The copy is built anew from the recipe: apart from the name and active flag set below, it
    // does not take over what has changed on this object since.
    SceneObject& clone = _recipe(parent);
    clone._name = _name;
    clone.SetActive(_isActive);
    return clone;
}

void SceneObject::SetParent(SceneObject* parent) {
    // Starts at the new parent itself, so an object cannot become its own parent either.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
    }
    if (!parent) {
        // Climbs to the scene that holds the object now, so it becomes a root there and not in the
        // active scene.
        for (parent = _parent; parent->_parent;) parent = parent->_parent;
    }
    MoveUnder(*parent);
}

void SceneObject::MoveUnder(SceneObject& parent) {
    // An object whose callbacks of destruction have begun cannot be rescued.
    if (&parent == _parent || _isDying) return;
    // Detach searches the old parent, so _parent may change only after it. The local position,
    // rotation and scale are kept, which means the object shifts in the world when the two parents
    // differ.
    parent._children.push_back(Detach());
    _parent = &parent;
    HierarchyChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// Needs a parent, so it must not be called on a scene's own object; the same goes for Detach.
int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    // An index of 9 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    HierarchyChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto [name, rest] = SplitFirst(path);
    for (const auto& child : _children) {
        if (child->_name != name) continue;
        // Siblings may share a name, so when the rest of the path fails below one, the next is
        // tried.
        if (SceneObject* found = rest.empty() ? child.get() : child->Find(rest)) return found;
    }
    return nullptr;
}

// Searches breadth first, so the match nearest to this object wins. Each part may lie at any depth
// below the one before: "Body/Hand" also finds a Hand inside an Arm of the Body. Find, by
// contrast, follows direct children only.
SceneObject* SceneObject::FindBelow(std::string_view path) const {
    const auto [name, rest] = SplitFirst(path);
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            queue.push_back(child.get());
            if (child->_name != name) continue;
            if (SceneObject* found = rest.empty() ? child.get() : child->FindBelow(rest)) return found;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    if (SceneObject* found = FindBelow(path)) return *found;
    throw std::runtime_error(fmt::format("{} has no element {}", Path(), path));
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
    std::vector<SceneObject*> all;
    CollectSubtree(*this, includeInactive, all);
    return all;
}

void SceneObject::SetPosition(const Vec3& position) {
    if (!Parent()) {
        LocalPosition = position;
        return;
    }
    // Undoes the parent's transform in reverse: move, rotation, scale. With an unrotated parent at
    // x = 10 and scale 2, a world x of 14 gives the offset 4 and the local 2.
    const Vec3 offset = glm::inverse(_parent->Rotation()) * (position - _parent->Position());
    const Vec3 scale = _parent->Scale();
    // On an axis scaled to 0 every local value lands on the same spot, so 0 is taken instead of
    // dividing by zero.
    for (int axis = 0; axis < 3; ++axis) LocalPosition[axis] = scale[axis] == 0 ? 0 : offset[axis] / scale[axis];
}

void SceneObject::SetRotation(const Quat& rotation) {
    LocalRotation = Parent() ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    // Scales, rotates, then moves. Unrotated at x = 1 with scale 2, the local x of 3 becomes 7 in
    // the parent, which repeats this with its own values.
    const Vec3 inParent = LocalPosition + LocalRotation * (LocalScale * local);
    return Parent() ? _parent->TransformPoint(inParent) : inParent;
}

Component& SceneObject::Attach(const std::function<std::unique_ptr<Component>()>& make) {
    SceneObject*& underConstruction = SceneGraph::Get().ObjectUnderConstruction;
    std::unique_ptr<Component> made;
    {
        // Component's constructor takes its object from here. The outer value is put back
        // afterwards, even if make throws, because a constructor may itself add components to
        // other objects.
        const Subscription restore([&, outer = std::exchange(underConstruction, this)] { underConstruction = outer; });
        made = make();
    }
    // Owned before it wakes, so its Awake already finds it on the object. On an inactive object
    // the two calls below change nothing, and SyncActive makes them again on activation.
    Component& component = *_components.emplace_back(std::move(made));
    component.Wake();
    component.SyncRunning();
    return component;
}

void SceneObject::HierarchyChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnHierarchyChanged();
    SyncActive();
}

// Callbacks may change flags and hierarchy again. That is safe, as each component compares with the present state.
void SceneObject::SyncActive() {
    std::vector<SceneObject*> changed;
    UpdateActiveFlags(changed);
    const bool becameActive = _isActiveInHierarchy;
    // Both steps check the flags themselves, so this one does nothing when the objects have become
    // inactive.
    for (SceneObject* object : changed) object->ForEachComponent(&Component::Wake);
    for (SceneObject* object : changed) object->ForEachComponent(&Component::SyncRunning);
    for (SceneObject* object : changed) {
        // A callback above may have switched the object back. It is skipped then, as listeners
        // would hear of a state that no longer holds.
        if (object->_isActiveInHierarchy != becameActive || object->IsDestroyed()) continue;
        Log::Guard(object->_name, [&] { object->OnActiveInHierarchyChanged.Emit(becameActive); });
    }
}

void SceneObject::UpdateActiveFlags(std::vector<SceneObject*>& changed) {
    const bool isActive = _isActive && !_isDying && (!_parent || _parent->_isActiveInHierarchy);
    // Those below depend on this flag, so if it stays the same the walk can stop here. Switching
    // off a parent does not list a child that was already off.
    if (isActive == _isActiveInHierarchy) return;
    // Set before the children are visited, since they read it through _parent.
    _isActiveInHierarchy = isActive;
    changed.push_back(this);
    for (const auto& child : _children) child->UpdateActiveFlags(changed);
}

void SceneObject::ForEachComponent(void (Component::*step)()) {
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) (*_components[i].*step)();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace lf
