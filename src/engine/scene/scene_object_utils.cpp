/*
 * Gathers an object's children or its active subtree and filters them by name; the lookup of a
 * single object takes the first that remains.
 */
#include "engine/scene/scene_object_utils.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace lf {

void SceneObjectUtils::LogMissing(std::string_view what, std::string_view path) {
    Log::Error(fmt::format("SceneObjectUtils.Find: no {} at {}", what, path));
}

std::vector<SceneObject*> Utils::MatchChildren(const SceneObject* object, std::string_view name, bool recursive,
                                               bool constain) {
    if (!object) return {};
    auto candidates = recursive ? object->Subtree(false) : object->Children();
    std::erase_if(candidates, [&](const SceneObject* each) {
        // An object's own flag can be set below an inactive ancestor, so a search from a hidden
        // object ends with nothing.
        if (recursive && !each->IsActiveInHierarchy()) return true;
        if (name.empty()) return false;
        // With `constain`, "Title" also matches "SubTitle"; a recursive search ignores the flag.
        return constain && !recursive ? !each->Name().contains(name) : each->Name() != name;
    });
    return candidates;
}

SceneObject* Utils::FindChild(const SceneObject* object, std::string_view name, bool recursive, bool constain) {
    const auto matches = MatchChildren(object, name, recursive, constain);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace lf
