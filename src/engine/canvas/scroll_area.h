#pragma once

#include "engine/canvas/pointer_area.h"
#include "engine/canvas/rect_transform.h"

namespace lf {

// A window on a larger content element, moved by dragging (also from a button inside), flinging and the wheel. It
// runs on the frame clock, in real time.
class ScrollArea : public PointerArea {
public:
    // The new offset, whatever moved it.
    Signal<Vec2> Scrolled;

    // The layout must give the content an objectName.
    SceneObject& Content() const;
    Vec2 ViewportSize() const;

    // How far the content has moved from its start: x grows to the right, y grows down the list.
    Vec2 Offset() const;
    // Like all that follow, it stops a fling and stays within the content. What is asked of a hidden area is done
    // again once it is shown and its content has a size.
    void SetOffset(Vec2 offset);
    // 1 is the top, 0 the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // 0 is the left end, 1 the right.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    // Scrolls as little as it takes to show an element inside it.
    void ScrollIntoView(const RectTransform& element);
    void StopMovement();

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend class PointerRouter;

    bool CanScrollAlong(Vec2 direction) const;
    void DragBy(Vec2 pointerMove);
    void EndDrag() { _isDragged = false; }
    void TurnWheel(float notches);

    Vec2 Range() const;
    void JumpTo(std::function<Vec2()> target);
    void MoveTo(Vec2 offset);

    std::function<Vec2()> _jumpWhenShown;
    Vec2 _velocity{};
    Vec2 _draggedThisFrame{};
    bool _isDragged = false;
};

}  // namespace lf
