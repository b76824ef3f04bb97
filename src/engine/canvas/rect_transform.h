#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

class QQuickItem;

namespace lf {

class ElementTransform;
struct ElementLink;

// A rectangle of canvas points.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    Vec2 Center() const { return (Min + Max) / 2.f; }
    Vec2 Size() const { return Max - Min; }
};

// The place of a layout element on the canvas; every object that a layout makes has one. The layout decides where the
// element rests. Position, scale and rotation are applied on top of that, so they never fight anchors or columns.
// The element follows its object's active flag, parent and sibling index.
class RectTransform : public Component {
public:
    using Value = std::variant<bool, int, float, std::string, Color>;

    explicit RectTransform(std::unique_ptr<ElementLink> link);
    ~RectTransform() override;

    // The offset from the element's place in the layout, y up. It starts at (0, 0).
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 offset);
    Vec2 Scale() const;
    void SetScale(Vec2 scale);
    // In degrees, counterclockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    // What it scales and turns about: (0, 0) is its bottom left, (1, 1) its top right. It starts in the middle.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // Lays the element out first. Columns and labels that are hidden keep their last size.
    Vec2 Size() const;
    // For elements whose size the layout does not bind or anchor.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Two corners in shares of the parent as it is now: (0, 0) bottom left, (1, 1) top right. The element rests with
    // its pivot between them and grows by their distance. Both start at the pivot. For elements that the layout does
    // not anchor.
    Rect Anchors() const;
    void SetAnchors(Rect corners);
    void PlaceInParent(Vec2 share) { SetAnchors({share, share}); }

    Rect WorldRect() const;
    // The canvas point of the pivot.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);
    // A canvas point as seen from the pivot, in the element's own units, y up.
    Vec2 ToLocal(Vec2 point) const;

    // Any property that the QML element has; an unknown name throws.
    void SetProperty(const char* name, const Value& value);
    float NumberProperty(const char* name) const;

    // The address of the layout that it was loaded with.
    const std::string& LayoutName() const;

    // For the canvas's own use.
    QQuickItem& Item() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    ElementTransform& Transform() const;
    void FollowParent();
    void FollowSiblingOrder();

    std::unique_ptr<ElementLink> _link;
};

}  // namespace lf
