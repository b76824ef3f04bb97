/*
 * Finds the object's RectTransform once, at construction, so that must exist before the control.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/rect_transform.h"

namespace lf {

Control::Control() : _rectangle(Object().RequireComponent<RectTransform>()) {}

QQuickItem& Control::Item() const { return _rectangle.Item(); }

}  // namespace lf
