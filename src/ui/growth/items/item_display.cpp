/*
 * Fills slots and option lines from an item's record as it stands. Nothing here observes the item,
 * so a caller runs the function again after a change. ShowItem skips the labels that a slot lacks,
 * while ShowMaterial needs the slot's Name and Count.
 */
#include "ui/growth/items/item_display.h"

#include "growth/inventory/base_item.h"
#include "growth/inventory/option_roller.h"
#include "ui/framework/display/shortage_text.h"
#include "ui/growth/slots/inventory_item_slot.h"
#include "ui/growth/slots/option_slot.h"

namespace lf::item_display {
namespace {

constexpr int EquipmentLockText = 200116;
constexpr int AccessoryLockText = 200125;

}  // namespace

void ShowItem(InventoryItemSlot& slot, const BaseItem& item) {
    slot.SetItem(item.Key());
    slot.SetLevel(item.Level().Value().ToI32());
    if (slot.Name) slot.Name->SetLocalizeID(item.Peek().Name);
    if (slot.LevelText) slot.LevelText->Object().SetActive(item.IsEquipment());
    if (slot.Stars) slot.Stars->SetShow(item.IsAccessorie() || item.IsPet());
    if (slot.Count) {
        slot.Count->SetFormat(item.Quantity().Value());
        slot.Count->Object().SetActive(item.Has(1));
    }
}

void ShowMaterial(InventoryItemSlot& slot, const BaseItem& material, const BigWrapper& need) {
    slot.SetItem(material.Key());
    slot.Name->SetLocalizeID(material.Peek().Name);
    if (slot.Quality) slot.Quality->Object().SetActive(material.IsEquipment());
    slot.Count->SetFormat(RedIf(!material.Has(need), material.Quantity().Value().ToUnitString()), need.ToUnitString());
}

void ShowOption(OptionSlot& line, const BaseItem& item, int number) {
    // An option that the item already has wins over its gate. Numbers count from 0 but lock levels
    // from 1: with OptionHave set and three LevelUpLocks, number 2 asks for lock 3, while number 3
    // is past the end, keeps gate 0 and ends as an empty line.
    const bool hasGate = item.Peek().OptionHave && number < std::ssize(item.Peek().LevelUpLocks);
    const int gate = hasGate ? item.GetCurrentLockLevel(number + 1) : 0;
    if (const StatOptionDataField* option = OptionRoller::OptionIn(item, number)) {
        line.SetOption(*option);
    } else if (gate < 1) {
        line.SetEmpty();
    } else if (OptionRoller::IsOpen(item, number)) {
        line.SetNone();
    } else {
        line.SetLock(gate, item.IsAccessorie() ? AccessoryLockText : EquipmentLockText, true);
    }
}

}  // namespace lf::item_display
