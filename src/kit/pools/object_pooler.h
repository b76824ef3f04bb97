#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Keeps inactive copies of templates ready. A copy counts as taken once it is shown, and as free when it is hidden
// again. The copies live under a root of their own, so they neither move nor hide with the pooler, and end with it.
class ObjectPooler : public Component {
public:
    struct Entry {
        const ObjectTemplate* Template = nullptr;
        int PoolSize = 1;
        bool PoolCanExpand = true;
        bool Enabled = true;
        std::vector<Ref<SceneObject>> Copies;
    };

    const std::vector<Entry>& Pool() const { return _pool; }
    // Makes the copies that are missing. Done when it wakes, too.
    void FillObjectPool();

protected:
    // Reads "template", "size" and "canExpand".
    void AddEntry(const Props& props);
    // Null when all copies are taken and the entry may not grow.
    SceneObject* TakeFrom(Entry& entry);

    std::vector<Entry> _pool;

private:
    void Awake() override { FillObjectPool(); }
    void OnDestroy() override;
    SceneObject& AddCopy(Entry& entry);

    Ref<SceneObject> _container;
};

// A pool of one template.
class SimpleObjectPooler : public ObjectPooler {
public:
    explicit SimpleObjectPooler(const Props& props) { AddEntry(props); }

    // Still inactive: place it, then show it.
    SceneObject* GetPooledGameObject() { return TakeFrom(_pool.front()); }
    // Takes, places and shows a copy, if one is to be had.
    SceneObject* ShowAt(const Vec3& position, const Quat& rotation = NoRotation);
};

// A pool of several templates, listed in "pool" or added later, that are asked for by name.
class MultipleObjectPooler : public ObjectPooler {
public:
    explicit MultipleObjectPooler(const Props& props = Props::object());

    void AddPool(const ObjectTemplate& objectTemplate, int size, bool poolCanExpand = true, bool enabled = true);
    // Destroys the copies of the template and forgets its entry, unless one of them is shown; true when it is gone.
    bool RemovePool(const ObjectTemplate& objectTemplate);
    // By the template's name or address. Still inactive; null when there is no such entry or no copy to be had.
    SceneObject* GetPooledGameObjectOfType(std::string_view name);
};

}  // namespace lf
