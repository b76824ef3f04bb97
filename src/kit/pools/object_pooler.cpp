/*
 * Keeps hidden copies of templates ready and hands them out again once they are hidden. Each entry
 * of _pool holds one template with its copies, and TakeFrom picks a free copy or makes one. A copy
 * counts as free while it is inactive, so showing it takes it and hiding it gives it back. All
 * copies live under one container object, which is made with the first copy and destroyed with the
 * pooler.
 */
#include "kit/pools/object_pooler.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace lf {

void ObjectPooler::FillObjectPool() {
    for (Entry& entry : _pool) {
        while (entry.Enabled && std::ssize(entry.Copies) < entry.PoolSize) AddCopy(entry);
    }
}

void ObjectPooler::AddEntry(const Props& props) {
    _pool.push_back({.Template = &Templates::Get(props.at("template").get<std::string>()),
                     .PoolSize = props.value("size", 1),
                     .PoolCanExpand = props.value("canExpand", true)});
}

// The copy comes back still hidden. Until the caller shows it, the next call may return the same
// one.
SceneObject* ObjectPooler::TakeFrom(Entry& entry) {
    if (!entry.Enabled) return nullptr;
    // A reference whose object has been destroyed is empty and is passed over.
    const auto free = std::ranges::find_if(entry.Copies, [](const auto& copy) { return copy && !copy->IsActive(); });
    if (free != entry.Copies.end()) return free->Get();
    // With size 3 and no expanding, a fourth request while three copies are active gets null.
    return entry.PoolCanExpand || std::ssize(entry.Copies) < entry.PoolSize ? &AddCopy(entry) : nullptr;
}

void ObjectPooler::OnDestroy() {
    if (_container) _container->Destroy();
}

SceneObject& ObjectPooler::AddCopy(Entry& entry) {
    if (!_container) {
        _container = SceneObject::Create("[Pool of " + Object().Name() + "]");
        // Puts the container in the pooler's own scene, whichever scene is active when the first
        // copy is made.
        Scenes::MoveToScene(*_container, Object().SceneName());
    }
    return *entry.Copies.emplace_back(entry.Template->InstantiateInactive(_container.Get()));
}

SceneObject* SimpleObjectPooler::ShowAt(const Vec3& position, const Quat& rotation) {
    SceneObject* copy = GetPooledGameObject();
    if (!copy) return nullptr;
    // Placed while still hidden, so the copy does not appear where it was last used.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->Show();
    return copy;
}

MultipleObjectPooler::MultipleObjectPooler(const Props& props) {
    for (const Props& entry : props.value("pool", Props::array())) AddEntry(entry);
}

// Keeps only the template's address, so the template must outlive the entry. No copies are made
// yet.
void MultipleObjectPooler::AddPool(const ObjectTemplate& objectTemplate, int size, bool poolCanExpand, bool enabled) {
    _pool.push_back({&objectTemplate, size, poolCanExpand, enabled});
}

// True means that the pool is gone, or was never there. While a copy is active it changes nothing
// and returns false, so the caller can try again later.
bool MultipleObjectPooler::RemovePool(const ObjectTemplate& objectTemplate) {
    const auto entry = std::ranges::find(_pool, &objectTemplate, &Entry::Template);
    if (entry == _pool.end()) return true;
    if (std::ranges::any_of(entry->Copies, [](const auto& copy) { return copy && copy->IsActive(); })) return false;
    for (const Ref<SceneObject>& copy : entry->Copies) {
        if (copy) copy->Destroy();
    }
    _pool.erase(entry);
    return true;
}

SceneObject* MultipleObjectPooler::GetPooledGameObjectOfType(std::string_view name) {
    // Keeps what follows the last slash: "a/b" becomes "b". Without a slash rfind gives npos, and
    // adding 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.rfind('/') + 1);
    const auto entry = std::ranges::find_if(_pool, [name](const Entry& each) { return each.Template->Name == name; });
    return entry == _pool.end() ? nullptr : TakeFrom(*entry);
}

}  // namespace lf
