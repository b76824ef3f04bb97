#pragma once

#include <QQuickItem>

#include "engine/scene/scene_object.h"

// Which components a QML element stands for.
namespace lf {

// Whether C++ has any business with the item, so that it needs a scene object.
bool IsElement(const QQuickItem& item);
// Its objectName, or else the name of its QML type.
std::string ElementName(const QQuickItem& item);

// The Label of a `Label`, the Button of a `Button` and so on, or the subclass that its `control` names.
void AddControl(QQuickItem& item, SceneObject& object);
// What its `textKey` and its `Attach` elements ask for.
void AddAttachedComponents(QQuickItem& item, SceneObject& object);

}  // namespace lf
