/*
 * Lays out the panel around a preview that has already copied the item's slot. ShowItem adjusts
 * the preview's level display and worn mark, writes name and grade, and chooses between a box's
 * description and an item's stats. ShowButtons then sets each listed button to shown or hidden, so
 * none is left over from the item before.
 */
#include "ui/growth/items/item_panel.h"

#include "growth/inventory/inventory_system.h"
#include "ui/framework/screen.h"

namespace lf {

void ItemPanel::ShowItem(const BaseItem& item, bool isEquipped) {
    // A box has no level; gear shows its level as a number, the others as stars.
    const bool hasLevel = item.ItemType() != EItemTypes::RandomBox;
    _selectedSlot.SetShowLevel(hasLevel);
    if (hasLevel && _selectedSlot.Stars) _selectedSlot.Stars->SetShow(!item.IsEquipment());
    if (hasLevel && _selectedSlot.LevelText) _selectedSlot.LevelText->Object().SetActive(item.IsEquipment());
    _selectedSlot.Equipment->SetActive(isEquipped);
    _name.SetLocalizeID(item.Peek().Name);
    _grade.SetLocalizeID(GradeUtils::ToLocalizationKey(item.Grade()));
    _grade.TMPText().SetTint(GradeUtils::GetColor(item.Grade()));

    const bool isBox = item.ItemType() == EItemTypes::RandomBox;
    _description.Object().SetActive(isBox);
    _statsCard.SetShow(!isBox);
    if (isBox) {
        _description.SetLocalizeID(item.Peek().Dec);
    } else {
        ShowStats(item);
    }
    ShowButtons(item, isEquipped);
}

// Only a pet is taken off here: gear is replaced, and an accessory comes off at its place.
void ItemPanel::ShowButtons(const BaseItem& item, bool isEquipped) {
    const bool isBox = item.ItemType() == EItemTypes::RandomBox;
    // A box never counts as owned here, which keeps all buttons but the two for using it hidden.
    const bool isOwned = !isBox && item.CanUse().Value();
    const bool isGear = isOwned && item.IsEquipment();
    const bool hasStars = isOwned && !isGear;
    // IsOverEncahnt() decides between ButtonAdvancement and ButtonAccEnchant, so the two never
    // show together. A worn helmet gets neither ButtonEquip nor ButtonUnEquip, while a worn pet
    // gets ButtonUnEquip.
    const std::pair<Button&, bool> buttons[] = {
        {ButtonEnchant, isGear},
        {ButtonAdvancement, hasStars && !item.IsOverEncahnt()},
        {ButtonAccEnchant, hasStars && item.IsOverEncahnt()},
        {ButtonOptionChange, isOwned && item.CanOptionChange()},
        {ButtonCombine, isOwned && !InventorySystem::Instance().IsLastItem(item.Key())},
        {ButtonCombineAll, isGear},
        {ButtonEquip, isOwned && !isEquipped},
        {ButtonUnEquip, isOwned && isEquipped && item.IsPet()},
        {ButtonUse, isBox},
        {ButtonUseAll, isBox},
    };
    for (const auto& [button, isShown] : buttons) button.Object().SetActive(isShown);
    ButtonEnchant.SetInteractable(!item.IsMaxLevel());
    // A pet keeps this button usable even at its maximum level; an accessory does not.
    ButtonAccEnchant.SetInteractable(item.IsPet() || !item.IsMaxLevel());
    _notOwnedHint.SetActive(!isBox && !isOwned);
}

}  // namespace lf
