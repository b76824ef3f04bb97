#pragma once

#include <utility>
#include <vector>

#include "ui/growth/items/item_tab.h"

namespace lf {

// A pet is shown like any other item that has stars.
using PetSlot = InventoryItemSlot;

// One place of the pet deck, with the button that sends its pet home.
class EquipPetSlot : public Widget {
public:
    PetSlot& Pet = Find<PetSlot>("Pet");
    Button& UnEquipButton = Find<Button>("Button_UnEquip");

    void Configuration(const BaseItem& pet);
    void ResetSlot();
};

// Every pet of the game, under the deck of those that go with the hero.
class PetTapView : public ItemTabView {
public:
    const std::vector<EquipPetSlot*> EquipPetSlots = FindAll<EquipPetSlot>();

    // The pairs (pet key, slot) of the pet list, in its order.
    std::vector<std::pair<int, PetSlot*>> Slots() const;
};

// Edits the pending pet deck, and confirms it when the tab closes.
class PetTapPresenter : public ItemTabPresenter {
public:
    using ViewType = PetTapView;

    // Asks the inventory to use the selected pet. The tab offers no button for this, as only boxes have a use.
    void UseButton_OnClick() const;

private:
    PetTapView& View() const { return static_cast<PetTapView&>(BoundView()); }

    void OnInitialize() override;
    bool IsEquipped(const BaseItem& pet) const override;
    // A second tap on the selected pet deselects it.
    void Slot_OnClick(PetSlot& slot) override;
    // What a tap on a pet, in the list or in the deck, does first: the selected pet's level is no longer followed,
    // its slot loses its mark, and the selection ends once that slot goes out of sight.
    void LetSelectedSlotGo();
    // The panel's stats follow the level of the pet selected now, and of no other.
    void FollowSelectedPetLevel();

    void RefreshDeckSlots();
    void RefreshRedDots();
    // The selected pet's record, or null: the tab's selection, set and cleared together with its slot.
    BaseItem* LastSelectedPet() const { return LastSelectedItem(); }

    // Each change of the pending deck; the dots follow the first of each half second.
    Signal<> _onPetDeckUpdated;
    double _nextRedDotTime = 0;
    // The selected pet's level, whose changes refill its stat lines.
    Subscription _subscriptionLastSelectedItemLevel;
    // The slot selected before: when it goes out of sight, so does the selection.
    Subscription _subscriptionForSelectSlotDisabled;
};

}  // namespace lf
