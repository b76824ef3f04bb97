/*
 * Keeps the press and hover state on the PointerItem, where QML bindings see it, and passes
 * pointer events on as signals. Handlers that change a flag do so before they emit, so a listener
 * already reads the new state.
 */
#include "engine/canvas/pointer_area.h"

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"

namespace lf {
namespace {

void SetPressed(PointerItem& item, bool is) { Assign(item, &PointerItem::Pressed, is, &PointerItem::pressedChanged); }
void SetHovered(PointerItem& item, bool is) { Assign(item, &PointerItem::Hovered, is, &PointerItem::hoveredChanged); }

}  // namespace

bool PointerArea::IsPressed() const { return ItemAs<PointerItem>().Pressed; }

bool PointerArea::IsHovered() const { return ItemAs<PointerItem>().Hovered; }

void PointerArea::OnPointerDown(Vec2 point) {
    SetPressed(ItemAs<PointerItem>(), true);
    PointerDown.Emit(point);
}

void PointerArea::OnPointerUp(Vec2 point) {
    SetPressed(ItemAs<PointerItem>(), false);
    PointerUp.Emit(point);
}

void PointerArea::OnDrag(Vec2 point) { Dragged.Emit(point); }

void PointerArea::OnPointerEnter() {
    SetHovered(ItemAs<PointerItem>(), true);
    PointerEntered.Emit();
}

void PointerArea::OnPointerExit() {
    SetHovered(ItemAs<PointerItem>(), false);
    PointerExited.Emit();
}

void PointerArea::OnTap() { Tapped.Emit(); }

void PointerArea::OnDisable() {
    // PointerRouter reads these flags too: it drops a press whose flag is off at its next frame,
    // and enters an area again when its hover flag is off while the pointer is still over it.
    SetPressed(ItemAs<PointerItem>(), false);
    SetHovered(ItemAs<PointerItem>(), false);
}

bool Selectable::Interactable() const { return ItemAs<SelectableItem>().Interactable; }

void Selectable::SetInteractable(bool interactable) {
    // Assign is false for an unchanged value, so the hook runs only on a real change.
    if (Assign(ItemAs<SelectableItem>(), &SelectableItem::Interactable, interactable,
               &SelectableItem::interactableChanged)) {
        OnInteractableChanged();
    }
}

bool Selectable::AcceptsInteraction() const { return ItemAs<SelectableItem>().IsUsable(); }

}  // namespace lf
