/*
 * Displays an item's picture, level and selection state, and can mirror another slot. The setters
 * store the key, level and flags and update whichever optional parts the layout has. SetCanEquip
 * and SetIsSelect both go through RefreshOverlay, so their order doesn't matter.
 */
#include "ui/growth/slots/inventory_item_slot.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "ui/framework/display/display_utils.h"

namespace lf {
namespace {

void ShowIfPresent(const Component* part, bool show) {
    if (part) part->Object().SetActive(show);
}

}  // namespace

InventoryItemSlot::InventoryItemSlot(const Props& props) : _itemKey(props.value("itemKey", 0)) {}

// Level, count and overlay are untouched, so a slot reused for another item needs those set
// separately.
void InventoryItemSlot::SetItem(int key) {
    const auto& row = Row<ItemDataTable>(key);
    _itemKey = key;
    ItemIcon.SetPicture(row.Icon);
    GradeFrame.SetTint(GradeUtils::GetColor(row.Grade));
    if (Quality) Quality->SetFormat(row.Quality);
    ShowIfPresent(Quality, row.Quality != 0);
}

void InventoryItemSlot::SetLevel(int level) {
    _level = level;
    if (LevelText) LevelText->SetFormat(level);
    if (Stars) Stars->SetLevel(level);
}

void InventoryItemSlot::SetShowLevel(bool show) {
    ShowIfPresent(Stars, show);
    ShowIfPresent(LevelText, show);
}

void InventoryItemSlot::SetCanEquip(bool canEquip) {
    _canEquip = canEquip;
    RefreshOverlay();
}

void InventoryItemSlot::SetIsSelect(bool isSelect) {
    _isSelect = isSelect;
    RefreshOverlay();
}

// This bypasses the flags: the next SetCanEquip or SetIsSelect computes the overlay afresh and
// overrides it.
void InventoryItemSlot::SetSelectImage(bool show) {
    if (_select) _select->SetActive(show);
}

void InventoryItemSlot::CopyFrom(const InventoryItemSlot& other) {
    _itemKey = other._itemKey;
    ItemIcon.SetPicture(other.ItemIcon.Picture());
    GradeFrame.SetTint(other.GradeFrame.Tint());
    // What counts is whether the other slot has the part, not whether it is visible there.
    ShowIfPresent(LevelText, other.LevelText != nullptr);
    ShowIfPresent(Stars, other.Stars != nullptr);
    SetLevel(other._level);
    if (Count && other.Count) other.Count->CopyTo(*Count);
    if (Quality && other.Quality) other.Quality->CopyTo(*Quality);
    if (Equipment && other.Equipment) Equipment->SetActive(other.Equipment->IsActive());
    // Only the visible state is copied. This slot keeps its own _canEquip and _isSelect, which
    // decide again at the next refresh.
    if (_select) _select->SetActive(other._select && other._select->IsActive());
}

void InventoryItemSlot::RefreshOverlay() {
    if (_checkImage) _checkImage->SetActive(_isSelect);
    // The check image lies inside _select, so a selected slot must show both. An unselected slot
    // that can't be equipped shows the overlay without the check.
    SetSelectImage(_isSelect || !_canEquip);
}

void EquipInventoryItemSlot::CopyInventorySlot(int itemKey) {
    const auto& row = Row<ItemDataTable>(itemKey);
    _itemIcon.SetPicture(row.Icon);
    _gradeFrame.SetTint(GradeUtils::GetColor(row.Grade));
}

}  // namespace lf
