#include "growth/cosmetics/character_adorn_system.h"

#include "engine/scene/object_template.h"

namespace lf {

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
