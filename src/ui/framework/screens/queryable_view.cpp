/*
 * Builds and reads the map from keys to scene objects. FillQuery enters the keyed elements before
 * InitializeQuery runs, so that step can already look them up or copy them. Copies with a new key
 * pass through the same duplicate check.
 */
#include "ui/framework/screens/queryable_view.h"

#include <fmt/format.h>

namespace lf {
namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Only spaces and tabs go: " ab\t" keeps two characters from index 1.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void IQueryableView::FillQuery(SceneObject& root) {
    for (const auto* element : root.GetComponentsInChildren<QueryableElement>(false)) {
        Enter(Trimmed(element->Key), element->Object());
    }
    InitializeQuery();
}

std::string IQueryableView::Numbered(const std::string& key, std::size_t index) {
    // Two digits at least: index 7 ends in 07, index 100 in 100.
    return fmt::format("{}{:02}", key, index);
}

SceneObject& IQueryableView::At(const std::string& key) const {
    const auto found = _query.find(key);
    if (found == _query.end()) throw std::out_of_range(fmt::format("No element has the key {}", key));
    return *found->second;
}

void IQueryableView::Enter(const std::string& key, SceneObject& element) {
    if (!_query.emplace(key, element).second) {
        throw std::invalid_argument(fmt::format("{} repeats the key {}", element.Path(), key));
    }
}

SceneObject& IQueryableView::CopyElement(const std::string& key, const std::string& newKey) {
    SceneObject& clone = At(key).Clone();
    auto& element = clone.RequireComponent<QueryableElement>();
    if (newKey.empty()) {
        // The clone carries its source's key, which would count as a repeat if the query were
        // filled from it.
        element.Remove();
    } else {
        element.Key = newKey;
        Enter(newKey, clone);
    }
    return clone;
}

}  // namespace lf
