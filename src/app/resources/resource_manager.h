#pragma once

#include <string_view>

#include "engine/scene/object_template.h"
#include "engine/scene/singleton.h"

namespace lf {

// Makes and removes copies of templates by path, through the PoolingManager for those that are Poolable.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // Null when there is none. A pool of the path's last name wins over the file.
    const ObjectTemplate* Load(std::string_view path) const;
    // A copy of the template at "Prefabs/" + path, or null.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr) const;
    void Destroy(SceneObject* object) const;
};

}  // namespace lf
