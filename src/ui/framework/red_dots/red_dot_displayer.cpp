#include "ui/framework/red_dots/red_dot_displayer.h"

#include "engine/canvas/elements.h"

namespace lf {

RedDotDisplayer::RedDotDisplayer(const Props& props)
    : _isLeft(props.value("isLeft", false)), _offset(props.value("offsetX", 0.0f), props.value("offsetY", 0.0f)) {}

void RedDotDisplayer::SetDisplay(bool isDisplay) {
    _isDisplay = isDisplay;
    if (Object().IsDestroyed()) return;
    if (isDisplay && !_root) {
        _root = Layouts::Load("Widgets/RedDotBadge", &Object());
        RectOf(*_root).SetProperty("isLeft", _isLeft);
        RectOf(*_root).SetAnchoredPosition(_offset);
    }
    if (_root) _root->SetActive(isDisplay);
}

}  // namespace lf
