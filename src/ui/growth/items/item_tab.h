#pragma once

#include "growth/inventory/inventory_system.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/items/item_page.h"
#include "ui/growth/items/item_panel.h"

namespace lf {

// A tab of item pages under the panel of the selected item.
class ItemTabView : public BaseView {
public:
    ItemPanel& Panel = Find<ItemPanel>("ItemPanel");
    const std::vector<ItemPage*> Pages = FindAll<ItemPage>();

    // Both are null for what the tab does not show.
    ItemPage* GetPage(EItemTypes kind) const;
    InventoryItemSlot* GetSlot(int itemKey) const;
    // Every slot of every page, page after page.
    std::vector<InventoryItemSlot*> AllSlots() const;
    // The list of a kind's slots; null for a kind without a page.
    ScrollArea* GetItemScrollRect(EItemTypes kind) const;

    // Marks the slot, shows the panel of a selection in place of the hint, and copies the slot into its preview.
    void SelectSlot(InventoryItemSlot& slot);
    // Shows the hint in place of the panel; the slot keeps its mark.
    void UnselectSlot();
};

// What the inventory tab and the pet tab share: a slot for each item that follows its record, the collection bonuses,
// the selection, and the buttons that open the item popups.
class ItemTabPresenter : public Presenter<ItemTabView> {
protected:
    void OnInitialize() override;

    virtual bool IsEquipped(const BaseItem& item) const = 0;
    // What a tap on a slot of the tab does.
    virtual void Slot_OnClick(InventoryItemSlot& slot) = 0;

    InventoryItemSlot* LastSelectedSlot() const { return _lastSelectedSlot; }
    // The record of the selected slot's item, or null.
    BaseItem* LastSelectedItem() const;
    // Clears the selected slot's mark, forgets it and shows the hint.
    void UnselectSlot();
    // Remembers the slot and shows its item in the panel. The slot that was selected before keeps its mark.
    void SelectSlot(InventoryItemSlot& slot);
    // The panel again, the preview copied anew from its slot, after a change of the selected item.
    void RefreshPanel();
    // The stat lines of the selected item, after its level changed to `level`.
    void UpdateStatUI(const BigWrapper& level, int itemKey);
    void RefreshEquippedMark(int itemKey);
    // The action runs only while an item is selected.
    void OnClickWithItem(Button& button, std::function<void(BaseItem&)> action);
    // Keeps the chip of that name showing what the player holds of a material.
    void ShowStock(std::string_view chip, int itemKey);

    // Binds the slot to its item: its pictures and numbers, its owned look and its click.
    void SetupSlot(InventoryItemSlot& slot, BaseItem& item);

private:
    void SubscribeLevelBuff(ItemPage& page);
    static void UpdateLevel(CollectionBonus& bonus, EItemTypes group, int level);
    static void UpdateExp(CollectionBonus& bonus, int exp) { bonus.SetCurrentBonusExp(exp); }
    void WireButtons();
    void OnUpdatedItem(const InventorySystem::OnUpdatedItem& event);
    void OnCombineSuccessFx(const InventorySystem::OnRequestCombineSuccessFx& event);
    // The name, grade, stat lines or description and buttons of the selected item.
    void FillPanel();

    // The selected slot, or null.
    InventoryItemSlot* _lastSelectedSlot = nullptr;
};

}  // namespace lf
