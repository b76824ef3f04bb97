#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/object_template.h"

namespace lf {

// A template that was loaded before its scene started.
struct PreloadedAsset {
    // The T of a new copy, or null when the template has none.
    template <class T>
    T* Instantiate(SceneObject* parent = nullptr) const {
        return Template->Instantiate(parent).GetComponent<T>();
    }

    const ObjectTemplate* Template = nullptr;
    // A persistent system asked for it, so it is handed on from scene to scene.
    bool IsPersistent = false;
};

using PreloadedAssets = OrderedMap<std::string, PreloadedAsset>;

struct ReservedPreloadDetail {
    std::string AddressableName;
};

// A system that wants templates loaded before its scene starts.
class IPreloadableSystem {
public:
    virtual ~IPreloadableSystem() = default;

    virtual std::vector<ReservedPreloadDetail> GetPreloadAssetNames() const = 0;
    // Gets everything that the scene has preloaded, whoever asked for it.
    virtual void OnPreloaded(const PreloadedAssets& preloadedAssets) = 0;
};

}  // namespace lf
