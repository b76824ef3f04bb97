/*
 * Holds the loaded templates of the worn adorns by type and puts copies of them under a parent
 * object. When the loading screen becomes active, it notes the names and releases the templates;
 * the next scene loads them again and, if there were any, raises OnAdornsReloaded. SwapAdornAsync
 * changes an adorn, and ReattachAdorns makes a fresh copy of the one held.
 */
#include "growth/cosmetics/character_adorn_system.h"

#include "app/scenes/scene_loading_manager.h"
#include "engine/core/event_bus.h"
#include "engine/scene/object_template.h"

namespace lf {

void CharacterAdornSystem::Awake() {
    Life().Observe(Scenes::OnActiveChanged(), [this](const std::string& scene) { OnActiveSceneChanged(scene); });
}

void CharacterAdornSystem::OnDestroy() {
    for (auto& [type, adorn] : _currentAdorns) adorn.asset.Dispose();
    _currentAdorns.clear();
}

void CharacterAdornSystem::Release(EAdornType type) {
    if (const auto held = _currentAdorns.find(type); held != _currentAdorns.end()) {
        held->second.asset.Dispose();
        _currentAdorns.erase(held);
    }
}

// The copies go with the old scene; only the names are kept over the loading screen.
void CharacterAdornSystem::OnActiveSceneChanged(const std::string& scene) {
    if (scene == SceneLoadingManager::LoadingScreenSceneName) {
        _tempKeyNames.emplace();
        for (const EAdornType type : {EAdornType::Wing, EAdornType::Avatar}) {
            // A type with nothing worn is noted under the empty key, which ReloadAdorns skips.
            _tempKeyNames->emplace_back(type,
                                        GetName(type).value_or(AddressableInstance<ObjectTemplate>::Empty().Key()));
        }
        for (const EAdornType type : {EAdornType::Wing, EAdornType::Avatar}) Release(type);
        return;
    }
    Life().Run(ReloadAdorns());
}

// A load that fails ends the reload: that kind and those after it stay empty.
Task<> CharacterAdornSystem::ReloadAdorns() {
    // There are no names before the first loading screen, nor after a finished reload.
    if (!_tempKeyNames) co_return;
    bool isAnyLoaded = false;
    for (const auto& [type, key] : *_tempKeyNames) {
        if (key == AddressableInstance<ObjectTemplate>::Empty().Key()) continue;
        AddressableInstance<ObjectTemplate> asset = co_await AddressableInstance<ObjectTemplate>::Create(key);
        // A swap may have filled this slot during the load, so its asset is disposed of before
        // being replaced.
        Release(type);
        _currentAdorns[type] = {std::move(asset)};
        isAnyLoaded = true;
    }
    _tempKeyNames.reset();
    if (isAnyLoaded) TriggerEvent(OnAdornsReloaded{});
}

IOption<std::string> CharacterAdornSystem::GetName(EAdornType type) const {
    if (!_currentAdorns.contains(type)) return std::nullopt;
    return _currentAdorns.at(type).asset.Key();
}

SceneObject* CharacterAdornSystem::ReattachAdorns(EAdornType type, SceneObject& parent) {
    if (!_currentAdorns.contains(type)) return nullptr;
    Adorn& adorn = _currentAdorns.at(type);
    SceneObject& copy = adorn.asset->Instantiate(&parent);
    copy.LocalPosition = Vec3{0};
    copy.LocalRotation = glm::identity<Quat>();
    adorn.lastCopy = copy;
    return &copy;
}

// Parent and name are taken by value because the coroutine may outlive the caller's arguments.
Task<SceneObject*> CharacterAdornSystem::SwapAdornAsync(EAdornType type, Ref<SceneObject> parent, std::string name) {
    if (GetName(type) != name) {
        Release(type);
        AddressableInstance<ObjectTemplate> asset = co_await AddressableInstance<ObjectTemplate>::Create(name);
        // Not a repeat of the release above: another swap of this type may have finished during
        // the wait.
        Release(type);
        _currentAdorns[type] = {std::move(asset)};
    }
    // The parent may have been destroyed while loading. The new asset is kept all the same, for a
    // later attach.
    if (!parent) co_return nullptr;

    SceneObject* copy = _currentAdorns.at(type).lastCopy.Get();
    // Asking again for the same adorn under the same parent returns the existing copy instead of
    // stacking a second one.
    if (copy && !copy->IsDestroyed() && copy->Parent() == parent.Get()) co_return copy;
    co_return ReattachAdorns(type, *parent);
}

}  // namespace lf
