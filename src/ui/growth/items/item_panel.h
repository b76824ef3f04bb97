#pragma once

#include "ui/growth/slots/inventory_item_slot.h"
#include "ui/growth/slots/stats_card.h"

namespace lf {

// The selected item of a tab with the buttons that apply to it, or a hint while nothing is selected.
class ItemPanel : public Widget {
public:
    Button& ButtonEnchant = Find<Button>("Button_Enchant");
    Button& ButtonAdvancement = Find<Button>("Button_Advancement");
    Button& ButtonAccEnchant = Find<Button>("Button_AccEnchant");
    Button& ButtonOptionChange = Find<Button>("Button_OptionChange");
    // Never shown, as an item's option slots open by themselves with its level.
    Button& ButtonOptionSlotOpen = Find<Button>("Button_OptionSlotOpen");
    Button& ButtonCombine = Find<Button>("Button_Combine");
    Button& ButtonCombineAll = Find<Button>("Button_CombineAll");
    Button& ButtonEquip = Find<Button>("Button_Equip");
    Button& ButtonUnEquip = Find<Button>("Button_UnEquip");
    Button& ButtonUse = Find<Button>("Button_Use");
    Button& ButtonUseAll = Find<Button>("Button_UseAll");

    // The panel of a selection, and the hint shown in its place while nothing is selected.
    SceneObject& SelectedPanel = Find("Selected");
    SceneObject& DiselectedPanel = Find("Diselected");

    // The preview of the selected slot, which the tab copies from it.
    InventoryItemSlot& SelectedSlot() const { return _selectedSlot; }

    // Fills the panel of the selection around the preview, once the preview has copied the item's slot.
    void ShowItem(const BaseItem& item, bool isEquipped);
    void ShowStats(const BaseItem& item) { _statsCard.ShowStatsOf(item); }
    void ShowStats(const BaseItem& item, const BigWrapper& level) { _statsCard.ShowStatsOf(item, level); }

private:
    void ShowButtons(const BaseItem& item, bool isEquipped);

    InventoryItemSlot& _selectedSlot = Find<InventoryItemSlot>("Preview");
    LocalizationTextHelper& _name = FindText("Text_ItemName");
    LocalizationTextHelper& _grade = FindText("Text_ItemGrade");
    LocalizationTextHelper& _description = FindText("Text_Description");
    StatsCard& _statsCard = Find<StatsCard>("StatsCard");
    SceneObject& _notOwnedHint = Find("NotOwned");
};

}  // namespace lf
