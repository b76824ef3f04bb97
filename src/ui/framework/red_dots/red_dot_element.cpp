/*
 * Implements a tree of dots in which each shown child adds one to its parent's count. Changes of
 * the own flag or of the count meet in UpdateRedDot, which climbs to the parent only when
 * visibility flips.
 */
#include "ui/framework/red_dots/red_dot_element.h"

#include <cctype>

#include "engine/canvas/elements.h"
#include "engine/canvas/pointer_area.h"

namespace lf {

std::string ToRedDotName(std::string_view name) {
    std::string upper(name);
    // The cast matters, as toupper is undefined for negative char values.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

RedDotElement::RedDotElement(const Props& props)
    : RedDotDisplayer(props),
      _uniqueName(ToRedDotName(props.value("name", ""))),
      _layoutParentName(ToRedDotName(props.value("parentName", ""))),
      _disappearType(EnumProp(props, "disappearType", ERedDotDisappearType::None)) {}

void RedDotElement::SetParent(RedDotElement* parent) {
    if (parent == Parent()) return;
    // The old parent loses this dot's count before the link changes, and the new one gains it
    // after; a hidden dot was never counted.
    if (IsDisplay()) CountInParent(-1);
    _parent = parent;
    if (IsDisplay()) CountInParent(1);
}

void RedDotElement::Initialize() {
    // The system may initialize a dot more than once; repeats would double the observers.
    if (std::exchange(_isInitialized, true)) return;
    // A dot that is destroyed while shown must not keep its parent lit.
    Life().Add(Subscription([this] { Dispose(); }));
    TryCreateRedDotImage();
    InitializeWithObserver();
}

void RedDotElement::InitializeWithObserver() {
    if (_disappearType == ERedDotDisappearType::Show) {
        Life().Observe(Object().OnActiveInHierarchyChanged, [this](bool isActive) {
            if (isActive) SetRedDot(false);
        });
    } else if (_disappearType == ERedDotDisappearType::Click) {
        Life().Observe(Require<Selectable>(*this).Tapped, [this] { SetRedDot(false); });
    }
}

void RedDotElement::SetRedDot(bool isDisplay) {
    if (std::exchange(_shouldDisplayRedDot, isDisplay) != isDisplay) UpdateRedDot();
}

void RedDotElement::Dispose() {
    OnRedDotChanged.RemoveAll();
    SetParent(nullptr);
}

void RedDotElement::CountInParent(int change) {
    if (!_parent) return;
    _parent->_redDotCount += change;
    _parent->UpdateRedDot();
}

void RedDotElement::UpdateRedDot() {
    const bool isShown = _redDotCount > 0 || _shouldDisplayRedDot;
    // With two lit children, clearing one takes the count from 2 to 1 and stops here; clearing the
    // other reaches 0 and goes on to the parent.
    if (isShown == IsDisplay()) return;
    SetDisplay(isShown);
    CountInParent(isShown ? 1 : -1);
    // A dot lit only by its children reports false, so RedDotSystem does not remember it as
    // flagged.
    OnRedDotChanged.Emit(_shouldDisplayRedDot);
}

}  // namespace lf
