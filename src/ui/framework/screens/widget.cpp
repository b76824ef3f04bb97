/*
 * Finds the localized text of a label below a widget, giving null when an optional label is
 * absent.
 */
#include "ui/framework/screens/widget.h"

namespace lf {

LocalizationTextHelper& TextOf(ElementRoot label) {
    return Require<Label>(label).Object().GetOrAddComponent<LocalizationTextHelper>();
}

LocalizationTextHelper* Widget::FindOptionalText(std::string_view path) const {
    SceneObject* label = FindElement(*this, path);
    return label ? &TextOf(*label) : nullptr;
}

}  // namespace lf
