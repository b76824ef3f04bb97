#pragma once

#include <map>
#include <unordered_set>

#include "ui/growth/items/item_tab.h"

namespace lf {

// A page for each kind of gear and accessory, and one for the boxes. The layout switches the pages.
class InventoryTabView : public ItemTabView {
public:
    SceneObject& ComsumableGuide = Find("NoBoxes");

    // Whether any slot of the kind is shown; false for a kind without a page.
    bool HasDisplayedSlots(EItemTypes kind) const;
    // The place of a worn accessory; null for a kind without places or a place that the kind does not have.
    EquipInventoryItemSlot* GetEquipSlot(EItemTypes kind, int index) const;
    // The places of a worn accessory kind; none for any other kind.
    std::vector<EquipInventoryItemSlot*> GetEquipSlots(EItemTypes kind) const;
    // The slot of a box; null for a key that has none.
    InventoryItemSlot* GetRandomBoxSlots(int itemKey) const;

    // Makes the box slots again, one for each kind of box that the inventory knows, held or not.
    void ResetComsumableItems() { _resetComsumableItems.Run(ResetComsumableItemsAsync()); }
    Task<> ResetComsumableItemsAsync();

private:
    Scope _resetComsumableItems;
};

// Lets the player wear gear and open boxes, and marks with red dots what is better than something worn.
class InventoryTabPresenter : public ItemTabPresenter {
public:
    using ViewType = InventoryTabView;

    // Notes which item of the kind is the best that the player owns now.
    void SetBestItem(EItemTypes kind);
    const std::map<EItemTypes, int>& BestItemKeys() const { return _bestItemKeys; }
    // Set by a cancel in the reward popup, which ends the opening of all boxes; cleared when it starts again.
    bool IsStopUse() const { return _isStopUse; }

private:
    InventoryTabView& View() const { return static_cast<InventoryTabView&>(BoundView()); }

    void OnInitialize() override;
    void OnRelease() override;
    bool IsEquipped(const BaseItem& item) const override;
    // Selects the slot; the slot that is already selected stays as it is.
    void Slot_OnClick(InventoryItemSlot& slot) override;

    void SetupWornPage(ItemPage& page);
    // Its close button takes off what is worn at that place.
    void SetupEquipSlot(EquipInventoryItemSlot& slot, EItemTypes kind, int place);
    // The slot of the piece worn is selected when it comes into sight, and a selected slot is let go when it goes.
    void FollowSlotWithSelection(InventoryItemSlot& slot);
    Task<> SetupRandomBoxSlot();
    void ButtonUseAll_OnClick();
    // Opens every kind of box held, a batch a second, until they are gone or the player cancels.
    Task<> UseAll();
    // One batch of a box, then a second's pause; false when there is nothing to open or the player has cancelled.
    Task<bool> ItemUse(int itemKey, BigWrapper count);
    // Lets every gear slot judge its red dot once.
    void EvaluateRedDotsOnce();
    void AddTutorialSteps();
    // The equip guides: first the slot of the first weapon or armour until it is selected, then the equip button.
    Task<> TutorialSystem_07_01() { return SelectForTutorial(FirstWeapon); }
    Task<> TutorialSystem_07_02() { return EquipForTutorial(); }
    Task<> TutorialSystem_10_01() { return SelectForTutorial(FirstArmor); }
    Task<> TutorialSystem_10_02() { return EquipForTutorial(); }
    Task<> SelectForTutorial(int itemKey);
    Task<> EquipForTutorial();
    // The page of the item, or null.
    const ItemPage* RefreshWorn(int itemKey);

    static constexpr int FirstWeapon = 1;
    static constexpr int FirstArmor = 101;

    std::map<EItemTypes, int> _bestItemKeys;
    // Keys of pieces put on, and of items gained or lost: each judges again the red dots of its key group.
    Signal<int> _equipSubject;
    Signal<int> _newSubject;
    // The boxes held.
    std::unordered_set<int> _myConsumableItemKeys = [] {
        std::unordered_set<int> keys;
        keys.reserve(256);
        return keys;
    }();
    Scope _useAll;
    bool _isStopUse = false;
};

}  // namespace lf
