#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/elements.h"
#include "engine/scene/props.h"

namespace lf {

// Enters its object in the Query of the queryable view above it.
class QueryableElement : public Component {
public:
    explicit QueryableElement(const Props& props) : Key(props.value("key", "")) {}

    std::string Key;
};

// For a view that finds its elements by the keys of their QueryableElements, where names will not do.
class IQueryableView {
public:
    virtual ~IQueryableView() = default;

    // Enters the elements at and below `root` that are not hidden, then runs InitializeQuery. A key that comes twice
    // throws.
    void FillQuery(SceneObject& root);

    // A key that is not there throws std::out_of_range; an element without a T gives null.
    template <class T>
    T* Get(const std::string& key) const {
        return At(key).GetComponent<T>();
    }
    // The elements key00, key01 and so on, up to the first that is missing.
    template <class T>
    std::vector<T*> GetList(const std::string& key) const {
        std::vector<T*> list;
        while (_query.contains(Numbered(key, list.size()))) list.push_back(Get<T>(Numbered(key, list.size())));
        return list;
    }
    // Clones an element beside itself. With a new key the clone is entered too.
    template <class T>
    T& Copy(const std::string& key, const std::string& newKey = {}) {
        return Require<T>(CopyElement(key, newKey));
    }

private:
    virtual void InitializeQuery() = 0;

    static std::string Numbered(const std::string& key, std::size_t index);
    SceneObject& At(const std::string& key) const;
    void Enter(const std::string& key, SceneObject& element);
    SceneObject& CopyElement(const std::string& key, const std::string& newKey);

    std::map<std::string, Ref<SceneObject>> _query;
};

}  // namespace lf
