/*
 * Enters the item widgets in the component registry by their own types, and the two tabs and four
 * popups by their presenters through RegisterScreens, so the views are not named here.
 */
#include "ui/growth/items/item_components.h"

#include "ui/growth/inventory/box_use_popup.h"
#include "ui/growth/inventory/inventory_tab.h"
#include "ui/growth/items/combine_popup.h"
#include "ui/growth/items/random_option_popup.h"
#include "ui/growth/items/upgrade_popup.h"
#include "ui/growth/pets/pet_tab.h"

namespace lf {

void RegisterItemScreens(ComponentRegistry& registry) {
    registry.Add<ItemPage, ItemPanel, CollectionBonus, EquipPetSlot>();
    registry.Add<CombineItemSlot, CombineItemCountControl, StatOptionCard, StopGrade>();
    RegisterScreens<InventoryTabPresenter, PetTapPresenter>(registry);
    RegisterScreens<UpgradePopupPresneter, CombinePopupPresenter, RandomOptionPresenter, BoxUsePopupPresenter>(
        registry);
}

}  // namespace lf
