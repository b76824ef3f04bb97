#include "growth/cosmetics/character_adorn_system.h"

#include "app/scenes/scene_loading_manager.h"
#include "engine/core/event_bus.h"
#include "engine/scene/object_template.h"

namespace lf {

void CharacterAdornSystem::Awake() {
    Life().Observe(Scenes::OnActiveChanged(), [this](const std::string& scene) { OnActiveSceneChanged(scene); });
}

// The copies go with the old scene; only the names are kept over the loading screen.
void CharacterAdornSystem::OnActiveSceneChanged(const std::string& scene) {
    if (scene == SceneLoadingManager::LoadingScreenSceneName) {
        _tempKeyNames.emplace();
        for (const EAdornType type : {EAdornType::Wing, EAdornType::Avatar}) {
            _tempKeyNames->emplace_back(type, GetName(type).value_or(AddressableInstance::Empty().Key()));
        }
        _currentAdorns.clear();
        return;
    }
    Life().Run(ReloadAdorns());
}

// A load that fails ends the reload: that kind and those after it stay empty.
Task<> CharacterAdornSystem::ReloadAdorns() {
    if (!_tempKeyNames) co_return;
    bool isAnyLoaded = false;
    for (const auto& [type, key] : *_tempKeyNames) {
        if (key == AddressableInstance::Empty().Key()) continue;
        AddressableInstance asset = co_await AddressableInstance::Create(key);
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

Task<SceneObject*> CharacterAdornSystem::SwapAdornAsync(EAdornType type, Ref<SceneObject> parent, std::string name) {
    if (GetName(type) != name) {
        _currentAdorns.erase(type);
        AddressableInstance asset = co_await AddressableInstance::Create(name);
        _currentAdorns[type] = {std::move(asset)};
    }
    if (!parent) co_return nullptr;

    SceneObject* copy = _currentAdorns.at(type).lastCopy.Get();
    if (copy && !copy->IsDestroyed() && copy->Parent() == parent.Get()) co_return copy;
    co_return ReattachAdorns(type, *parent);
}

}  // namespace lf
