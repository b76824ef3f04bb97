/*
 * Keeps no state of its own: what is set here is written to the group's QML item and read back
 * from there.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/structure_items.h"

namespace lf {

float CanvasGroup::Alpha() const { return static_cast<float>(ItemAs<GroupItem>().opacity()); }

void CanvasGroup::SetAlpha(float alpha) { ItemAs<GroupItem>().setOpacity(alpha); }

bool CanvasGroup::Interactable() const { return ItemAs<GroupItem>().Interactable; }

void CanvasGroup::SetInteractable(bool interactable) {
    // Names the change signal along with the field; BlocksPointer below is a plain write that
    // signals nothing.
    Assign(ItemAs<GroupItem>(), &GroupItem::Interactable, interactable, &GroupItem::interactableChanged);
}

bool CanvasGroup::BlocksPointer() const { return ItemAs<GroupItem>().BlocksPointer; }

void CanvasGroup::SetBlocksPointer(bool blocks) { ItemAs<GroupItem>().BlocksPointer = blocks; }

}  // namespace lf
