#pragma once

#include "engine/canvas/control.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace lf {

// A rectangle that takes the pointer, and so keeps it from whatever lies behind. Its signals carry canvas points and
// pay no heed to `interactable`. A subclass that overrides a handler calls the base's.
class PointerArea : public Control {
public:
    Signal<Vec2> PointerDown;
    // Ends every press, wherever the pointer is by then; also when a scroll area takes the drag over.
    Signal<Vec2> PointerUp;
    // Each move during a press, for an area that has `takesDrag`.
    Signal<Vec2> Dragged;
    Signal<> PointerEntered;
    Signal<> PointerExited;
    // Pressed and released on this area.
    Signal<> Tapped;

    bool IsPressed() const;
    bool IsHovered() const;

protected:
    friend class PointerRouter;

    virtual void OnPointerDown(Vec2 point);
    virtual void OnPointerUp(Vec2 point);
    virtual void OnDrag(Vec2 point);
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnTap();
    // Hiding ends a press and a hover without their signals.
    void OnDisable() override;
};

// A control that the player operates, and that can be switched off. Switched off, it still stops the pointer, and
// controls inside it (a lock cover, say) still work.
class Selectable : public PointerArea {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    // Its own flag and those of the canvas groups around it.
    bool AcceptsInteraction() const;

protected:
    virtual void OnInteractableChanged() {}
};

}  // namespace lf
