/*
 * Ties a scene object to the QML item that shows it. The item keeps the position and size that the
 * layout gives it, while offset, scale, rotation and pivot go into an ElementTransform applied on
 * top. Methods that report or set places ask the owning stage to lay the item out first where they
 * depend on fresh geometry, and convert between Qt's downward y and the canvas's upward y. Changes
 * of the object's activity, parent or sibling index are carried over to the item by the component
 * callbacks.
 */
#include "engine/canvas/rect_transform.h"

#include <QQmlProperty>

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/element_link.h"
#include "engine/canvas/qt/stage.h"
#include "engine/canvas/qt/structure_items.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

void SetShown(ElementLink& link, bool isShown) {
    // The link remembers the last state, so the item is touched on a change alone.
    if (std::exchange(link.IsShown, isShown) != isShown && link.Item) link.Item->setVisible(isShown);
}

Vec2 SizeOf(const QQuickItem& item) { return FromQt(QPointF(item.width(), item.height())); }

QQmlProperty PropertyOf(const RectTransform& element, const char* name) {
    QQmlProperty property(&element.Item(), name);
    if (!property.isProperty()) {
        throw std::runtime_error(
            fmt::format("Layout {}: {} has no property {}", element.LayoutName(), element.Object().Path(), name));
    }
    return property;
}

}  // namespace

ElementTransform::ElementTransform(QQuickItem& item) : QQuickTransform(&item), _item(item) {
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, &ElementTransform::Apply);
    connect(&item, &QQuickItem::heightChanged, this, &ElementTransform::Apply);
}

// A point meets these steps from last to first: the pivot moves to the origin, then come scale and
// rotation, then the way back plus the offset. The offset's y and the angle are negated because
// Qt's y points down: an offset of (10, 5) moves the element 10 right and 5 up.
void ElementTransform::applyTo(QMatrix4x4* matrix) const {
    const Vec2 pivot = FromQt(PivotPoint());
    matrix->translate(Offset.x + pivot.x, pivot.y - Offset.y);
    matrix->rotate(-Rotation, 0, 0, 1);
    matrix->scale(Scale.x, Scale.y);
    matrix->translate(-pivot.x, -pivot.y);
}

ElementTransform& RectTransform::Transform() const {
    QQuickItem& item = Item();
    // Made on first use, which may be a mere getter. The item is its QObject parent and so deletes
    // it.
    if (!_link->Transform) _link->Transform = new ElementTransform(item);
    return *_link->Transform;
}

RectTransform::RectTransform(std::unique_ptr<ElementLink> link) : _link(std::move(link)) {
    _link->Owner->AddElement(Item(), *this);
}

RectTransform::~RectTransform() {
    // The stage or the item may be gone before the component, and then there is nothing to
    // unregister.
    if (_link->Owner && _link->Item) _link->Owner->RemoveElement(*_link->Item);
}

Vec2 RectTransform::AnchoredPosition() const { return Transform().Offset; }

void RectTransform::SetAnchoredPosition(Vec2 offset) {
    Transform().Offset = offset;
    Transform().Apply();
}

Vec2 RectTransform::Scale() const { return Transform().Scale; }

void RectTransform::SetScale(Vec2 scale) {
    Transform().Scale = scale;
    Transform().Apply();
}

float RectTransform::Rotation() const { return Transform().Rotation; }

void RectTransform::SetRotation(float degrees) {
    Transform().Rotation = degrees;
    Transform().Apply();
}

Vec2 RectTransform::Pivot() const { return Transform().Pivot; }

void RectTransform::SetPivot(Vec2 pivot) {
    Transform().Pivot = pivot;
    Transform().Apply();
}

Vec2 RectTransform::Size() const {
    _link->Owner->LayOut(Item());
    return SizeOf(Item());
}

void RectTransform::SetSize(Vec2 size) { Item().setSize({size.x, size.y}); }

void RectTransform::SetWidth(float width) { Item().setWidth(width); }

void RectTransform::SetHeight(float height) { Item().setHeight(height); }

Rect RectTransform::Anchors() const {
    _link->Owner->LayOut(Item());
    // At least 1, so that a parent without a size does not cause a division by zero.
    const Vec2 room = glm::max(SizeOf(*Item().parentItem()), 1.f);
    const Vec2 fromTopLeft = FromQt(Item().position() + Transform().PivotPoint()) / room;
    // Undoes SetAnchors: the pivot's place in the parent, with y turned up, less the part of the
    // span that lies before the pivot.
    const Vec2 min = Vec2(fromTopLeft.x, 1 - fromTopLeft.y) - _link->AnchorSpan * Pivot();
    return {min, min + _link->AnchorSpan};
}

void RectTransform::SetAnchors(Rect corners) {
    const Vec2 size = Size();
    const Vec2 room = SizeOf(*Item().parentItem());
    // The size changes by the difference between the new and the stored span, so setting the same
    // span again just moves the element. In a parent of 200 by 100, going from no span to corners
    // (0, 0) and (1, 0.5) adds 200 to the width and 50 to the height.
    const Vec2 growth = (corners.Size() - std::exchange(_link->AnchorSpan, corners.Size())) * room;
    if (growth.x != 0) SetWidth(size.x + growth.x);
    if (growth.y != 0) SetHeight(size.y + growth.y);

    // The point between the corners where the pivot rests. With those corners and a middle pivot
    // it is (0.5, 0.25), which is 100 from the left and 75 from the top. The position is set after
    // the size because the pivot point has to match the new size.
    const Vec2 share = corners.Min + corners.Size() * Pivot();
    Item().setPosition(QPointF(share.x * room.x, (1 - share.y) * room.y) - Transform().PivotPoint());
}

Rect RectTransform::WorldRect() const {
    _link->Owner->LayOut(Item());
    // For a turned element this is the upright rectangle around it. Qt's bottom left becomes Min,
    // as y points up on the canvas.
    const QRectF area = Item().mapRectToItem(&_link->Owner->Root(), QRectF({}, Item().size()));
    return {ToCanvasPoint(area.bottomLeft()), ToCanvasPoint(area.topRight())};
}

Vec2 RectTransform::WorldPosition() const {
    _link->Owner->LayOut(Item());
    return ToCanvasPoint(Item().mapToItem(&_link->Owner->Root(), Transform().PivotPoint()));
}

void RectTransform::SetWorldPosition(Vec2 point) {
    _link->Owner->LayOut(Item());
    // The wanted place of the pivot in the parent's coordinates. Taking away the resting place of
    // the pivot leaves the offset; the element's own scale and rotation do not matter, as they
    // leave the pivot where it is.
    const QPointF wanted = Item().parentItem()->mapFromItem(&_link->Owner->Root(), ToStagePoint(point));
    const Vec2 offset = FromQt(wanted - Item().position() - Transform().PivotPoint());
    SetAnchoredPosition({offset.x, -offset.y});
}

Vec2 RectTransform::ToLocal(Vec2 point) const {
    const QPointF inside = Item().mapFromItem(&_link->Owner->Root(), ToStagePoint(point));
    return FromQt(inside - Transform().PivotPoint()) * Vec2(1, -1);
}

void RectTransform::SetProperty(const char* name, const Value& value) {
    const auto toVariant = [](const auto& held) {
        // Numbers and flags go into a QVariant as they are; strings and colors need their Qt type
        // first.
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(held)>>) {
            return QVariant(held);
        } else {
            return QVariant(ToQt(held));
        }
    };
    if (!PropertyOf(*this, name).write(std::visit(toVariant, value))) {
        throw std::runtime_error(
            fmt::format("Layout {}: the property {} of {} refuses that value", LayoutName(), name, Object().Path()));
    }
}

float RectTransform::NumberProperty(const char* name) const { return PropertyOf(*this, name).read().toFloat(); }

const std::string& RectTransform::LayoutName() const { return _link->Layout; }

QQuickItem& RectTransform::Item() const {
    if (_link->Item) return *_link->Item;
    throw std::logic_error(
        fmt::format("Layout {}: a Repeater removed {}; clone a Template instead", LayoutName(), Object().Path()));
}

void RectTransform::OnEnable() {
    // Elements below the top level get their visibility in OnHierarchyChanged instead.
    if (!_link->IsTopLevel) return;
    SetShown(*_link, true);

    const auto* view = qobject_cast<ViewItem*>(&Item());
    const QQuickItem* last = Item().parentItem()->childItems().constLast();
    // A popup that is enabled comes to the front of its siblings. The list cannot be empty, since
    // it holds this item, and an item that is already last must not be stacked after itself.
    if (view && view->SortingLayer == ViewItem::Popups && view != last) Item().stackAfter(last);
}

void RectTransform::OnDisable() {
    if (_link->IsTopLevel) SetShown(*_link, false);
}

void RectTransform::OnHierarchyChanged() {
    if (_link->IsTopLevel) return;
    SetShown(*_link, Object().IsActive());
    // The parent comes first, because the sibling order is worked out among the children of the
    // item's current parent.
    FollowParent();
    FollowSiblingOrder();
}

void RectTransform::FollowParent() {
    SceneObject* parent = Object().Parent();
    if (std::exchange(_link->Parent, parent) == parent) return;
    const auto* element = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Under an object without an element, or under none, the item hangs directly on the stage's
    // root.
    QQuickItem* holder = element ? &element->Item() : &_link->Owner->Root();
    Item().setParent(holder);
    Item().setParentItem(holder);
}

void RectTransform::FollowSiblingOrder() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    const auto items = Item().parentItem()->childItems();
    // The nearest sibling in one direction whose item shares this item's parent. Objects without
    // an element and items held elsewhere are passed over.
    const auto neighbour = [&](int step) -> const QQuickItem* {
        for (int i = Object().SiblingIndex() + step; i >= 0 && i < parent->ChildCount(); i += step) {
            const auto* sibling = parent->Child(i).GetComponent<RectTransform>();
            if (sibling && sibling->Item().parentItem() == Item().parentItem()) return &sibling->Item();
        }
        return nullptr;
    };
    const qsizetype place = items.indexOf(&Item());
    // Moves the item when it is on the wrong side of a neighbour, and otherwise leaves the order
    // alone. With objects A, B, C and items B, A, C, a call for B finds A at 1, behind its own 0,
    // and stacks B after it.
    if (const auto* before = neighbour(-1); before && items.indexOf(before) > place) Item().stackAfter(before);
    if (const auto* after = neighbour(+1); after && items.indexOf(after) < place) Item().stackBefore(after);
}

}  // namespace lf
