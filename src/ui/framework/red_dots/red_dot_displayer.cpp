/*
 * Creates the badge under its element at most once and switches it on and off. Both waking and
 * SetDisplay ask for the picture, so either may come first.
 */
#include "ui/framework/red_dots/red_dot_displayer.h"

#include "engine/canvas/elements.h"

namespace lf {
namespace {

constexpr std::string_view BadgeName = "red_dot(autogen)";

}  // namespace

RedDotDisplayer::RedDotDisplayer(const Props& props)
    : _isLeft(props.value("isLeft", false)), _offset(props.value("offsetX", 0.0f), props.value("offsetY", 0.0f)) {}

void RedDotDisplayer::SetDisplay(bool isDisplay) {
    // Recorded even when no picture can be made, since RedDotElement counts by this flag.
    _isDisplay = isDisplay;
    TryCreateRedDotImage();
    if (_root) _root->SetActive(isDisplay);
}

void RedDotDisplayer::TryCreateRedDotImage() {
    if (_root || Object().IsDestroyed()) return;
    // A copy of a carrier brings its badge along.
    if ((_root = Object().Find(BadgeName))) return;
    _root = Layouts::Load("Widgets/RedDotBadge", &Object());
    RectOf(*_root).SetProperty("isLeft", _isLeft);
    RectOf(*_root).SetAnchoredPosition(_offset);
    _root->SetActive(false);
}

}  // namespace lf
