#pragma once

#include "engine/scene/scene_object.h"

class QQuickItem;

namespace lf {

class RectTransform;

// The base of the components that drive one QML element. Controls come from layouts, and work while hidden and before
// they wake. Unlike other components, a control is constructed before its object's children.
class Control : public Component {
public:
    RectTransform& Rectangle() const { return _rectangle; }

protected:
    Control();

    template <class T>
    T& ItemAs() const {
        return static_cast<T&>(Item());
    }

private:
    QQuickItem& Item() const;

    RectTransform& _rectangle;
};

}  // namespace lf
