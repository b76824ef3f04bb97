#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/resources/poolable.h"
#include "engine/scene/object_template.h"
#include "engine/scene/singleton.h"

namespace lf {

// One pool of copies for each template, found by the template's name. A pool that is missing is made with ten copies,
// and grows without limit.
class PoolingManager : public Singleton<PoolingManager> {
public:
    void CreatePool(const ObjectTemplate& original, int count);
    // The copies wait under `parent`, out of reach of PushAll() and Clear.
    void CreatePool(const ObjectTemplate& original, SceneObject& parent, int count);

    Poolable& Pop(const ObjectTemplate& original, SceneObject* parent = nullptr);
    template <class T>
    T* Pop(const ObjectTemplate& original, SceneObject* parent = nullptr) {
        return Pop(original, parent).Object().GetComponent<T>();
    }
    // The T of every copy, handed out or not.
    template <class T>
    std::vector<T*> PopList(const ObjectTemplate& original) {
        std::vector<T*> all;
        for (const auto& copy : PoolOf(original).Copies()) all.push_back(copy->Object().GetComponent<T>());
        return all;
    }

    // Push takes a copy back under its pool's holder; ReAlloct only hides it. Both destroy an object that has no pool.
    void Push(Poolable& poolable);
    void ReAlloct(Poolable& poolable);
    void PushAll(const ObjectTemplate& original);
    void PushAll();

    const ObjectTemplate* GetOriginal(const std::string& name) const;
    void Clear();

private:
    class Pooling {
    public:
        Pooling(const ObjectTemplate& original, SceneObject& root, int count);

        Poolable& Pop(SceneObject* parent);
        void Push(Poolable& copy);
        void HideAll();
        // Without those destroyed from outside.
        const std::vector<Ref<Poolable>>& Copies();

        const ObjectTemplate* Original;
        Ref<SceneObject> Root;

    private:
        Poolable& MakeCopy();
        std::vector<Ref<Poolable>> _poolList;
    };

    void OnDestroy() override { Clear(); }
    Pooling& PoolOf(const ObjectTemplate& original);
    Pooling* PoolOrDestroy(Poolable& poolable);

    std::map<std::string, Pooling> _pooling;
    Ref<SceneObject> _root;
};

}  // namespace lf
