/*
 * Keeps copies of templates in pools and hands them out again instead of building new ones. Pop
 * finds or makes the pool under the template's name and shows an idle copy; Push hides the copy
 * and returns it to the pool's holder. The way back goes by the name of the copy's object, so that
 * name must match the template's. No list of free copies is kept: a copy's active state alone
 * tells whether it is idle.
 */
#include "app/resources/pooling_manager.h"

#include <algorithm>
#include <stdexcept>

namespace lf {
namespace {

constexpr int DefaultCopies = 10;

std::invalid_argument SecondPool(const std::string& name) {
    return std::invalid_argument("There is a pool of " + name + " already");
}

}  // namespace

// Only the template's address is kept, so the template must outlive the pool.
PoolingManager::Pooling::Pooling(const ObjectTemplate& original, SceneObject& root, int count)
    : Original(&original), Root(root) {
    for (int i = 0; i < count; ++i) MakeCopy();
}

// The copy is made inactive and so counts as idle until Pop shows it.
Poolable& PoolingManager::Pooling::MakeCopy() {
    SceneObject& copy = Original->InstantiateInactive(Root.Get());
    auto* poolable = copy.GetComponentInChildren<Poolable>();
    return *_poolList.emplace_back(poolable ? *poolable : copy.AddComponent<Poolable>());
}

const std::vector<Ref<Poolable>>& PoolingManager::Pooling::Copies() {
    std::erase_if(_poolList, [](const auto& copy) { return !copy || copy->Object().IsDestroyed(); });
    return _poolList;
}

Poolable& PoolingManager::Pooling::Pop(SceneObject* parent) {
    const auto idle = std::ranges::find_if(Copies(), [](const auto& copy) { return !copy->IsUsing(); });
    // MakeCopy may move the list's storage, so `idle` is not used after it.
    Poolable& copy = idle == _poolList.end() ? MakeCopy() : **idle;
    copy.Object().SetParent(parent);
    copy.Object().Show();
    return copy;
}

void PoolingManager::Pooling::Push(Poolable& copy) {
    copy.Object().Hide();
    copy.Object().SetParent(Root.Get());
    // A copy this pool did not make is adopted here, and the search keeps a repeated Push from
    // listing one twice.
    if (std::ranges::find(_poolList, &copy, &Ref<Poolable>::Get) == _poolList.end()) _poolList.emplace_back(copy);
}

void PoolingManager::Pooling::HideAll() {
    // Loops over a copy of the list, so a change to the pool while objects are being hidden cannot
    // invalidate the loop.
    for (const auto& copy : std::vector(Copies())) copy->Object().Hide();
}

void PoolingManager::CreatePool(const ObjectTemplate& original, int count) {
    // Before the holder is made, which a refused pool would leave behind.
    if (_pooling.contains(original.Name)) throw SecondPool(original.Name);
    if (!_root) _root = SceneObject::Create("@Pool_Root");
    CreatePool(original, SceneObject::Create(original.Name + "_Root", _root.Get()), count);
}

void PoolingManager::CreatePool(const ObjectTemplate& original, SceneObject& parent, int count) {
    // try_emplace builds the Pooling, and with it the copies, only when the name is free, so a
    // refused pool leaves no copies behind.
    if (!_pooling.try_emplace(original.Name, original, parent, count).second) {
        throw SecondPool(original.Name);
    }
}

Poolable& PoolingManager::Pop(const ObjectTemplate& original, SceneObject* parent) {
    return PoolOf(original).Pop(parent);
}

void PoolingManager::Push(Poolable& poolable) {
    if (Pooling* pool = PoolOrDestroy(poolable)) pool->Push(poolable);
}

void PoolingManager::ReAlloct(Poolable& poolable) {
    if (PoolOrDestroy(poolable)) poolable.Object().Hide();
}

void PoolingManager::PushAll(const ObjectTemplate& original) { PoolOf(original).HideAll(); }

void PoolingManager::PushAll() {
    for (auto& [name, pool] : _pooling) {
        if (_root && pool.Root && pool.Root->Parent() == _root.Get()) pool.HideAll();
    }
}

const ObjectTemplate* PoolingManager::GetOriginal(const std::string& name) const {
    const auto found = _pooling.find(name);
    return found == _pooling.end() ? nullptr : found->second.Original;
}

void PoolingManager::Clear() {
    // Destroys the holders made here. Copies under a caller's own parent stay, but their pool is
    // forgotten.
    if (_root) std::ranges::for_each(_root->Children(), &SceneObject::Destroy);
    _pooling.clear();
}

PoolingManager::Pooling& PoolingManager::PoolOf(const ObjectTemplate& original) {
    if (!_pooling.contains(original.Name)) CreatePool(original, DefaultCopies);
    return _pooling.at(original.Name);
}

// Null means the object has just been destroyed, so callers may touch it only after a non-null
// result.
PoolingManager::Pooling* PoolingManager::PoolOrDestroy(Poolable& poolable) {
    const auto found = _pooling.find(poolable.Object().Name());
    if (found != _pooling.end()) return &found->second;
    poolable.Object().Destroy();
    return nullptr;
}

}  // namespace lf
