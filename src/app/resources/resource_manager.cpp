/*
 * Decides for each path whether a copy comes from a pool or is built anew, and on removal whether
 * it goes back or is destroyed.
 */
#include "app/resources/resource_manager.h"

#include <fmt/format.h>

#include "app/resources/pooling_manager.h"
#include "engine/core/log.h"

namespace lf {

const ObjectTemplate* ResourceManager::Load(std::string_view path) const {
    // "Prefabs/Mob/Slime" looks for a pool named "Slime". Without a slash, npos + 1 wraps to 0 and
    // the whole path is the name.
    const auto* pooled = PoolingManager::Instance().GetOriginal(std::string(path.substr(path.rfind('/') + 1)));
    return pooled ? pooled : Templates::Find(path);
}

SceneObject* ResourceManager::Instantiate(std::string_view path, SceneObject* parent) const {
    const ObjectTemplate* original = Load(fmt::format("Prefabs/{}", path));
    if (!original) {
        Log::Info(fmt::format("Failed to load prefabs : {}", path));
        return nullptr;
    }
    if (original->HasComponent(TypeName<Poolable>()))
        return &PoolingManager::Instance().Pop(*original, parent).Object();
    return &original->Instantiate(parent);
}

void ResourceManager::Destroy(SceneObject* object) const {
    if (!object) return;
    if (auto* poolable = object->GetComponent<Poolable>()) {
        PoolingManager::Instance().Push(*poolable);
    } else {
        object->Destroy();
    }
}

}  // namespace lf
