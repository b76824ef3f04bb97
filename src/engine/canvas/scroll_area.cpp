/*
 * Scrolls a content item by setting its position to the negative of an offset, which MoveTo keeps
 * between zero and the range. Drags move it at once and feed a velocity; the wheel just changes
 * the velocity, and Update turns that into movement frame by frame. Jumps stop the fling, lay the
 * item out and then compute their target, which is kept for later while the item is hidden.
 */
#include "engine/canvas/scroll_area.h"

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/time.h"

namespace lf {
namespace {

// A fling slows by this share of its speed a second, so it travels its speed divided by this.
constexpr float Friction = 4;
constexpr float RestingSpeed = 12;
constexpr float WheelStep = 170;
// How quickly the fling speed follows the finger, a second.
constexpr float SpeedTracking = 20;

}  // namespace

SceneObject& ScrollArea::Content() const {
    const QQuickItem* content = ItemAs<ScrollItem>().Content();
    RectTransform* element = content ? Stage::Current().ElementOf(*content) : nullptr;
    if (!element) {
        throw std::runtime_error(
            fmt::format("Layout {}: the content of {} has no objectName", Rectangle().LayoutName(), Object().Path()));
    }
    return element->Object();
}

Vec2 ScrollArea::ViewportSize() const { return Rectangle().Size(); }

Vec2 ScrollArea::Offset() const { return FromQt(ItemAs<ScrollItem>().Offset()); }

void ScrollArea::SetOffset(Vec2 offset) {
    JumpTo([offset] { return offset; });
}

// With a range of 400, an offset of 100 gives 0.75. Content that fits has no range and counts as
// being at the top.
float ScrollArea::VerticalNormalizedPosition() const { return Range().y > 0 ? 1 - Offset().y / Range().y : 1; }

void ScrollArea::SetVerticalNormalizedPosition(float position) {
    JumpTo([this, position] { return Vec2(Offset().x, (1 - position) * Range().y); });
}

float ScrollArea::HorizontalNormalizedPosition() const { return Range().x > 0 ? Offset().x / Range().x : 0; }

void ScrollArea::SetHorizontalNormalizedPosition(float position) {
    JumpTo([this, position] { return Vec2(position * Range().x, Offset().y); });
}

void ScrollArea::ScrollIntoView(const RectTransform& element) {
    // The jump may run again later, when the element could be gone; then the offset stays as it
    // is.
    JumpTo([this, item = QPointer(&element.Item())] {
        if (!item) return Offset();
        const auto& viewport = ItemAs<ScrollItem>();
        const QRectF area = item->mapRectToItem(&viewport, item->boundingRect());
        // In a room of 300, an element from 350 to 400 gives 100, which brings its end into view,
        // and one from -40 to 10 gives -40. One that is larger than the room is aligned by its
        // start.
        const auto shift = [](qreal start, qreal end, qreal room) { return std::min(start, std::max(0., end - room)); };
        return Offset() + FromQt(QPointF(shift(area.left(), area.right(), viewport.width()),
                                         shift(area.top(), area.bottom(), viewport.height())));
    });
}

void ScrollArea::StopMovement() { _velocity = {}; }

void ScrollArea::Update() {
    // Taken out before the call, since JumpTo stores the target again if the item is still hidden.
    if (auto target = std::exchange(_jumpWhenShown, nullptr)) JumpTo(std::move(target));

    const float seconds = Time::DeltaTime(EClock::Real);
    if (_isDragged && seconds > 0) {
        // DragBy has already moved the content, so a dragged frame just measures speed. A frame
        // without a move counts as zero, so a finger that rests before letting go leaves little
        // fling.
        const Vec2 speed = std::exchange(_draggedThisFrame, {}) / seconds;
        _velocity = glm::mix(_velocity, speed, std::min(1.f, SpeedTracking * seconds));
        return;
    }

    // Also with no fling, to come back within a content that has shrunk.
    const Vec2 step = _velocity * seconds;
    MoveTo(Offset() + step);
    _velocity *= std::exp(-Friction * seconds);
    if (glm::length(_velocity) < RestingSpeed) StopMovement();
}

void ScrollArea::OnDisable() {
    PointerArea::OnDisable();
    EndDrag();
    StopMovement();
}

bool ScrollArea::CanScrollAlong(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? Range().x > 0 : Range().y > 0;
}

void ScrollArea::DragBy(Vec2 pointerMove) {
    if (!std::exchange(_isDragged, true)) _draggedThisFrame = {};
    // The content follows the pointer, so the offset grows when the pointer goes left or up.
    const Vec2 step(-pointerMove.x, pointerMove.y);
    _draggedThisFrame += step;
    MoveTo(Offset() + step);
}

void ScrollArea::TurnWheel(float notches) {
    float& speed = Range().y > 0 ? _velocity.y : _velocity.x;
    // Turning the other way takes effect at once, also while the list is pushing against its end.
    if (speed * notches > 0) speed = 0;
    // One notch adds a speed of 680, which friction of 4 brings to rest after about 170.
    speed -= notches * WheelStep * Friction;
}

Vec2 ScrollArea::Range() const { return FromQt(ItemAs<ScrollItem>().Range()); }

void ScrollArea::JumpTo(std::function<Vec2()> target) {
    auto& item = ItemAs<ScrollItem>();
    StopMovement();
    Stage::Current().LayOut(item);
    // Computed after the layout, so that the target sees current sizes, and before the function is
    // moved away below.
    const Vec2 offset = target();
    _jumpWhenShown = item.isVisible() ? nullptr : std::move(target);
    MoveTo(offset);
}

void ScrollArea::MoveTo(Vec2 offset) {
    auto& item = ItemAs<ScrollItem>();
    offset = glm::clamp(offset, Vec2(), Range());
    // Without a real change, such as when pushing against an end, listeners hear nothing.
    if (offset == Offset()) return;
    if (item.Horizontal) item.Content()->setX(-offset.x);
    if (item.Vertical) item.Content()->setY(-offset.y);
    Scrolled.Emit(offset);
}

}  // namespace lf
