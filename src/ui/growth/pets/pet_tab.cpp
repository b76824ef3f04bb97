/*
 * Lets the player pick pets from the list or the deck and edit the deck through PetSystem. Button
 * presses only call PetSystem; the view follows its answers, with the deck event redrawing the
 * places and the equipped mark, and the deck list's change signal refreshing the red dots. A tap
 * first lets go of the old selection, then selects, then follows the new pet's level, and that
 * order must hold because each step reads the tab's current selection.
 */
#include "ui/growth/pets/pet_tab.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/enumerable_utils.h"
#include "growth/pets/pet_system.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/growth/items/item_display.h"

namespace lf {
namespace {

// The dots follow only the first change of the deck within this time.
constexpr double RedDotThrottleSeconds = 0.5;
constexpr char TabDot[] = "pet";

// Key 7 gives "pet_slot7". Creating a dot and setting it must both use this name, or the dot would
// never light.
std::string SlotDot(int petKey) { return fmt::format("pet_slot{}", petKey); }

}  // namespace

std::vector<std::pair<int, PetSlot*>> PetTapView::Slots() const {
    std::vector<std::pair<int, PetSlot*>> slots;
    // Without a pet page the list is empty, and callers simply loop over nothing.
    if (const ItemPage* page = GetPage(EItemTypes::Pet)) {
        for (PetSlot* slot : page->Slots.Shown()) slots.emplace_back(slot->ItemKey(), slot);
    }
    return slots;
}

void EquipPetSlot::Configuration(const BaseItem& pet) {
    item_display::ShowItem(Pet, pet);
    Pet.Show();
}

void EquipPetSlot::ResetSlot() {
    // Clears the key as well as the picture, since the click handlers read the key from this slot
    // at the time of the press.
    Pet.SetInventoryItemKey(0);
    Pet.Hide();
}

void PetTapPresenter::OnInitialize() {
    ItemTabPresenter::OnInitialize();
    ShowStock("Chip_OriginStone", item_keys::OriginStone);
    PetSystem& pets = PetSystem::Instance();

    // Runs once, over the slots shown at this moment; each pet with a record gets its dot and a
    // level watch that keeps its picture in the deck up to date.
    EnumerableUtils::ForEach(View().Slots(), [this](int key, PetSlot* slot) {
        BaseItem* pet = InventorySystem::Instance().SafeGetItem(key);
        if (!pet) return;
        CreateRedDot(slot->Button, SlotDot(key), TabDot);
        Observe(pet->Level().Changed(), [this] { RefreshDeckSlots(); });
    });
    Observe(pets.PetDeck().OnChanged, [this] { _onPetDeckUpdated.Emit(); });
    Observe(_onPetDeckUpdated, [this] { RefreshRedDots(); });
    RefreshRedDots();

    for (const EquipPetSlot* place : View().EquipPetSlots) {
        // Bound once for each place; the pet is looked up at the press, so the handler stays right
        // when the deck changes.
        OnClick(place->UnEquipButton, [&pets, place] { pets.UnequipPet(place->Pet.ItemKey()); });
        OnClick(place->Pet.Button, [this, place] {
            LetSelectedSlotGo();
            // A pet without a slot in the list cannot be selected, so the selection is dropped
            // instead.
            if (PetSlot* slot = View().GetSlot(place->Pet.ItemKey())) {
                SelectSlot(*slot);
                FollowSelectedPetLevel();
            } else {
                UnselectSlot();
            }
        });
    }
    OnClickWithItem(View().Panel.ButtonEquip, [&pets](BaseItem& pet) { pets.EquipPet(pet.Key()); });
    OnClickWithItem(View().Panel.ButtonUnEquip, [&pets](BaseItem& pet) { pets.UnequipPet(pet.Key()); });
    Listen<PetSystem::OnUpdatePetDeck>([this](const auto& event) {
        RefreshDeckSlots();
        RefreshEquippedMark(event.PetKey);
    });

    OnShown([this] { RefreshDeckSlots(); });
    OnHidden([this, &pets] {
        pets.ConfirmPetDeck();
        UnselectSlot();
    });
}

void PetTapPresenter::Slot_OnClick(PetSlot& slot) {
    LetSelectedSlotGo();
    // Still works after LetSelectedSlotGo, which removes the mark but leaves LastSelectedSlot as
    // it was.
    if (&slot == LastSelectedSlot()) {
        UnselectSlot();
        return;
    }
    SelectSlot(slot);
    FollowSelectedPetLevel();
}

void PetTapPresenter::LetSelectedSlotGo() {
    // Comes before the early return, so the old level is let go even when no slot is selected.
    _subscriptionLastSelectedItemLevel.Dispose();
    PetSlot* previous = LastSelectedSlot();
    if (!previous) return;
    _subscriptionForSelectSlotDisabled.Dispose();
    previous->SetIsSelect(false);
    _subscriptionForSelectSlotDisabled = previous->Object().OnActiveInHierarchyChanged.Subscribe([this](bool isShown) {
        if (!isShown) UnselectSlot();
    });
}

void PetTapPresenter::FollowSelectedPetLevel() {
    _subscriptionLastSelectedItemLevel.Dispose();
    // Reads the new selection, so SelectSlot has to come first.
    BaseItem* pet = LastSelectedPet();
    if (!pet) return;
    _subscriptionLastSelectedItemLevel =
        pet->Level().Changed().Subscribe([this, pet](const BigWrapper&) { View().Panel.ShowStats(*pet); });
}

void PetTapPresenter::UseButton_OnClick() const {
    if (const BaseItem* pet = LastSelectedPet()) InventorySystem::Instance().UseItem(pet->Key());
}

bool PetTapPresenter::IsEquipped(const BaseItem& pet) const { return PetSystem::Instance().IsEquip(pet.Key()); }

void PetTapPresenter::RefreshDeckSlots() {
    const ReactiveList<int>& deck = PetSystem::Instance().PetDeck();
    for (auto [index, place] : EnumerableUtils::IterateWithIndex(View().EquipPetSlots)) {
        // Places beyond the deck's end, and keys without a record, are emptied: with three places
        // and a deck of two, the third is reset.
        const BaseItem* pet = index < deck.Count() ? InventorySystem::Instance().SafeGetItem(deck[index]) : nullptr;
        if (pet) {
            place->Configuration(*pet);
        } else {
            place->ResetSlot();
        }
    }
}

// A higher key is a better pet.
void PetTapPresenter::RefreshRedDots() {
    if (!Time::HasReached(_nextRedDotTime)) return;
    // After a refresh at 10.0 seconds, a change at 10.3 is passed over and one at 10.6 refreshes
    // again.
    _nextRedDotTime = Time::Now() + RedDotThrottleSeconds;
    const int weakest = PetSystem::Instance().WorstEquippedPetKey();
    for (const BaseItem* pet : InventorySystem::Instance().GetItemList(EItemTypes::Pet)) {
        // With 12 as the weakest equipped key, a usable spare pet 15 gets a dot and pet 9 does
        // not.
        SetRedDot(SlotDot(pet->Key()), pet->CanUse().Value() && !IsEquipped(*pet) && pet->Key() > weakest);
    }
}

}  // namespace lf
