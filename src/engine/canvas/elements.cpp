#include "engine/canvas/elements.h"

#include <fmt/format.h>

namespace lf {

SceneObject& Element(ElementRoot root, std::string_view path) {
    const auto* rectangle = root.Object.GetComponent<RectTransform>();
    // Without a rectangle there is no layout to name in the error, so the scene object's own
    // look-up reports a miss.
    if (!rectangle) return root.Object.Require(path);
    if (SceneObject* element = FindElement(root, path)) return *element;
    throw std::runtime_error(
        fmt::format("Layout {}: {} has no element {}", rectangle->LayoutName(), root.Object.Path(), path));
}

}  // namespace lf
