/*
 * Fills an inventory with chosen items and pictures the inventory and pet tabs in their various
 * states. StartRich gives both tours strong stats, a far stage and upgrade materials. Grant goes
 * through the script's own command, while RaiseTo works on the inventory directly. Order matters
 * throughout: empty states are pictured before they are filled, and the equip and upgrade buttons
 * act on the slot tapped last.
 */
#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/item_upgrade.h"
#include "growth/stats/stat_system.h"
#include "playtest/tour/tour.h"
#include "ui/growth/items/upgrade_popup.h"

namespace lf::playtest {
namespace {

constexpr int StageWithPets = 125;
constexpr double UnlockBannersSeconds = 40;
// Every box that the tour grants, a batch a second.
constexpr double OpenAllSeconds = 8;

void Grant(Tour& tour, const ItemCounts& items) {
    // Each pair runs as a script of its own, so {20002, 55} becomes "grant 20002 55".
    for (const auto& [key, count] : items) tour.Run(fmt::format("grant {} {}", key, count));
}

void StartRich(Tour& tour) {
    // The stats come first, because the hero goes on fighting during the long wait below.
    TriggerEvent(StatSystem::OnRequestAddStatModifier{EStats::HP, {"tour", 1'000'000'000}});
    TriggerEvent(StatSystem::OnRequestAddStatModifier{EStats::ATK, {"tour", 1'000'000'000}});
    StageRewardSystem::Instance().SetBestStage(StageWithPets);
    // The jump to a far stage sets off unlock banners, which are waited out here so that they do
    // not cover the pictures.
    tour.Wait(UnlockBannersSeconds);
    using namespace item_keys;
    Grant(tour, {{Gold, 90'000'000}, {EnchantStone, 25'000}, {SmeltingStone, 4'000}, {OriginStone, 500}});
    Grant(tour, {{EmergencyPiece, 400}, {EmergencyCrystal, 2}});
}

// Upgrades until the level is reached or an upgrade is refused, so a refusal leaves the item at
// whatever level it had got to. The loop body is empty because the condition does the upgrading,
// and an item already at the level is not touched.
void RaiseTo(int key, int level) {
    BaseItem& item = InventorySystem::Instance().GetItem(key);
    while (item.Level().Value() < level && item_upgrade::Apply(item) == EUpgradeRefusal::None) {
    }
}

void Close(Tour& tour, const std::string& view) {
    tour.Tap(view + "/Button_Close");
    tour.WaitUntilGone(view);
}

void VisitPopup(Tour& tour, const std::string& button, const std::string& view, const std::string& state = {}) {
    tour.Tap(button);
    tour.Visit(view, state);
    Close(tour, view);
}

}  // namespace

void TourInventory(Tour& tour) {
    tour.Run("start");
    tour.Tap("Toggle_Inventory");
    tour.Visit("InventoryTabView", "new");
    tour.Tap("InventoryTabView/Toggle_RandomBox");
    tour.Visit("InventoryTabView", "no-boxes");

    StartRich(tour);
    Grant(tour, {{1, 23}, {2, 4}, {3, 12}, {5, 3}, {6, 1}, {8, 1}, {401, 7}, {402, 2}, {405, 60}, {407, 11}});
    Grant(tour, {{20002, 55}, {20014, 1}, {20101, 3}, {20102, 12}});
    // Comes after the grants, which supply both the items and the materials for raising them.
    RaiseTo(5, 51);
    RaiseTo(405, 8);
    tour.Tap("ConsumableItemSlot_20002");
    tour.Visit("InventoryTabView", "boxes");
    VisitPopup(tour, "InventoryTabView/Button_Use", "BoxUsePopupView");

    tour.Tap("InventoryTabView/Toggle_Weapon");
    tour.Tap("Item_1");
    tour.Tap("InventoryTabView/Button_Equip");
    VisitPopup(tour, "InventoryTabView/Button_Combine", "CombinePopupView");
    VisitPopup(tour, "InventoryTabView/Button_Enchant", "UpgradePopupView");
    // Selecting another item changes what the buttons act on. The upgrade popup opened above for
    // item 1 opens again below for item 5, which has been raised and is pictured as "options".
    tour.Tap("Item_5");
    tour.Visit("InventoryTabView");
    tour.Tap("InventoryTabView/Button_OptionChange");
    tour.Tap("Button_Change");
    tour.Tap("RandomOptionView/Toggle_Hold[1]");
    tour.Visit("RandomOptionView");
    Close(tour, "RandomOptionView");
    VisitPopup(tour, "InventoryTabView/Button_Enchant", "UpgradePopupView", "options");

    tour.Tap("InventoryTabView/Toggle_Necklace");
    // Item 405 is tapped last and stays selected, so the two popups after the loop open for it.
    for (const char* slot : {"Item_401", "Item_405"}) {
        tour.Tap(slot);
        tour.Tap("InventoryTabView/Button_Equip");
    }
    tour.Visit("InventoryTabView", "accessories");
    VisitPopup(tour, "InventoryTabView/Button_AccEnchant", "UpgradePopupView", "gate");
    VisitPopup(tour, "InventoryTabView/Button_Combine", "CombinePopupView", "chance");
    // Promoted as far as it goes, half way to its top level: the sign says what comes next.
    TriggerEvent(UpgradePopupPresneter::OnRequestOpenUpgradePopup{405, UpgradePopupPresneter::EUpgradeType::Grade});
    tour.Visit("UpgradePopupView", "promoted");
    Close(tour, "UpgradePopupView");

    tour.Tap("InventoryTabView/Toggle_RandomBox");
    tour.Tap("ConsumableItemSlot_20002");
    tour.Tap("InventoryTabView/Button_UseAll");
    tour.Wait(OpenAllSeconds);
    tour.Visit("UniversalRewardResultTabView", "all-opened");
}

void TourPets(Tour& tour) {
    tour.Run("start");
    StartRich(tour);
    Grant(tour, {{10000, 9}, {10001, 3}, {10002, 14}, {10004, 20}, {10007, 1}});
    RaiseTo(10004, 3);
    tour.Tap("Toggle_Pets");
    // The pets have been granted by now; "empty" is the tab before one is equipped.
    tour.Visit("PetTapView", "empty");
    // Pet 10004 comes last because the advancement popup below opens for the selected pet, and
    // this is the one that was raised.
    for (const char* slot : {"Item_10000", "Item_10002", "Item_10004"}) {
        tour.Tap(slot);
        tour.Tap("PetTapView/Button_Equip");
    }
    tour.Visit("PetTapView");
    VisitPopup(tour, "PetTapView/Button_Advancement", "UpgradePopupView", "pet");
    // This key is not among the grants above, which is what the picture needs.
    tour.Tap("Item_10011");
    tour.Visit("PetTapView", "not-owned");
}

}  // namespace lf::playtest
