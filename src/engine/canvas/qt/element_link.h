#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>

#include <QMatrix4x4>

#include "engine/core/math.h"

namespace lf {

class SceneObject;
class Stage;

// What code adds to an element's place in the layout: an offset, and a scale and a turn about its pivot.
class ElementTransform : public QQuickTransform {
public:
    explicit ElementTransform(QQuickItem& item);

    void applyTo(QMatrix4x4* matrix) const override;
    QPointF PivotPoint() const { return {Pivot.x * _item.width(), (1 - Pivot.y) * _item.height()}; }
    void Apply() { update(); }

    Vec2 Offset{};
    Vec2 Scale{1, 1};
    Vec2 Pivot{0.5f, 0.5f};
    float Rotation = 0;

private:
    QQuickItem& _item;
};

// The Qt side of a RectTransform.
struct ElementLink {
    QPointer<Stage> Owner;
    QPointer<QQuickItem> Item;
    std::string Layout;
    const SceneObject* Parent = nullptr;
    // Drawn straight on the stage, so it does not inherit its parent's visibility.
    bool IsTopLevel = false;
    // What was last written to `visible`. An element that code never hides keeps its own binding.
    bool IsShown = true;
    // From the lower anchor corner to the upper one.
    Vec2 AnchorSpan{};
    // Made on first use; the item owns it.
    ElementTransform* Transform = nullptr;
};

}  // namespace lf
