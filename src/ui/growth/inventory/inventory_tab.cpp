#include "ui/growth/inventory/inventory_tab.h"

#include <fmt/format.h>

#include "contracts/reward_events.h"
#include "growth/inventory/box_batches.h"
#include "ui/content/tutorial/tutorial_steps.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/growth/inventory/box_use_popup.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"

namespace lf {
namespace {

constexpr int FirstWeapon = 1;
constexpr int FirstArmor = 101;
constexpr char BoxesDot[] = "INVENTORY_CONSUMABLE";

InventorySystem& Inventory() { return InventorySystem::Instance(); }

std::string SlotDot(int itemKey) { return fmt::format("INVENTORY_SLOT_{:03}", itemKey); }

// Within a kind, a higher key is a better item. Unworn, owned and better than the weakest piece worn of the kind.
void RefreshRedDot(EItemTypes kind, int key) {
    const std::vector<int> worn = Inventory().GetEquippedKeys(kind);
    const int weakest = worn.empty() ? 0 : std::ranges::min(worn);
    const bool isOwned = Inventory().GetItem(key).CanUse().Value();
    SetRedDot(SlotDot(key), isOwned && key > weakest && std::ranges::count(worn, key) == 0);
}

// The keys of a kind share their hundreds.
constexpr int KeyGroup(int key) { return key / 100; }

void RefreshEquipSlots(const ItemPage& page) {
    const std::vector<int> worn = Inventory().GetEquippedKeys(page.Kind);
    for (std::size_t place = 0; place < page.EquipSlots.size(); ++place) {
        page.EquipSlots[place]->ItemObject.SetActive(place < worn.size());
        if (place < worn.size()) page.EquipSlots[place]->CopyInventorySlot(worn[place]);
    }
}

}  // namespace

bool InventoryTabView::HasDisplayedSlots(EItemTypes kind) const {
    const ItemPage* page = GetPage(kind);
    return page && page->HasDisplayedSlots();
}

EquipInventoryItemSlot* InventoryTabView::GetEquipSlot(EItemTypes kind, int index) const {
    const ItemPage* page = GetPage(kind);
    return page ? page->GetEquipSlot(index) : nullptr;
}

void InventoryTabPresenter::OnInitialize() {
    ItemTabPresenter::OnInitialize();
    for (ItemPage* page : View().Pages) {
        if (page->Kind == EItemTypes::RandomBox) {
            SetupRandomBoxSlots(*page);
        } else {
            SetupWornPage(*page);
        }
    }
    ShowStock("Chip_EnchantStone", item_keys::EnchantStone);
    ShowStock("Chip_SmeltingStone", item_keys::SmeltingStone);

    Listen<InventorySystem::OnItemEquipped>([this](const auto& event) {
        if (RefreshWorn(event.Key)) _equipSubject.Emit(event.Key);
    });
    Listen<InventorySystem::OnItemUnequipped>([this](const auto& event) { RefreshWorn(event.Key); });
    // The batch under way ends its second, and the walk stops before the next.
    Listen<reward_events::OnCanceled>([this] { _isStopUse = true; });

    const ItemPanel& panel = View().Panel;
    OnClickWithItem(panel.ButtonEquip, [](BaseItem& item) { Inventory().EquipItem(item); });
    OnClickWithItem(panel.ButtonUse,
                    [](BaseItem& box) { TriggerEvent(BoxUsePopupPresenter::OnRequestShowPopup{box.Key()}); });
    OnClickWithItem(panel.ButtonUseAll, [this](BaseItem&) {
        _useAll.Clear();
        _isStopUse = false;
        _useAll.Run(
            UniversalRewardResultTabPresenter::ThenFinish(box_batches::OpenEveryKind([this] { return IsStopUse(); })));
    });

    EvaluateRedDotsOnce();
    for (const ItemPage* page : View().Pages) {
        if (page->Kind != EItemTypes::RandomBox) SetBestItem(page->Kind);
    }
    AddTutorialSteps(guides::EquipWeapon, FirstWeapon);
    AddTutorialSteps(guides::EquipArmor, FirstArmor);
}

void InventoryTabPresenter::OnRelease() {
    _useAll.End();
    _equipSubject.RemoveAll();
    _newSubject.RemoveAll();
}

void InventoryTabPresenter::SetBestItem(EItemTypes kind) {
    const ItemPage* page = View().GetPage(kind);
    _bestItemKeys[kind] = page ? page->BestItemKey() : ItemPage::NoItem;
}

bool InventoryTabPresenter::IsEquipped(const BaseItem& item) const {
    return Inventory().IsEquip(item.ItemType(), item.Key());
}

void InventoryTabPresenter::OnSlotClicked(BaseItem& item) {
    if (&item != Selected()) Select(&item);
}

void InventoryTabPresenter::SetupWornPage(ItemPage& page) {
    for (const InventoryItemSlot* slot : page.Slots.Shown()) {
        const int key = slot->ItemKey();
        CreateRedDot(slot->Button, SlotDot(key), "INVENTORY_" + ToText(page.Kind));
        // Only a piece put on or an item gained or lost changes the dots; taking a piece off does not.
        const auto evaluate = [kind = page.Kind, key](int pushed) {
            if (KeyGroup(pushed) == KeyGroup(key)) RefreshRedDot(kind, key);
        };
        Observe(_equipSubject, evaluate);
        Observe(_newSubject, evaluate);
        Observe(Inventory().GetItem(key).CanUse().Changed(), [this, key] { _newSubject.Emit(key); });
    }
    for (std::size_t place = 0; place < page.EquipSlots.size(); ++place) {
        OnClick(page.EquipSlots[place]->CloseButton, [kind = page.Kind, place] {
            const std::vector<int> worn = Inventory().GetEquippedKeys(kind);
            if (place < worn.size()) Inventory().UnequipItem(worn[place]);
        });
    }
    RefreshEquipSlots(page);
    if (page.EquipSlots.empty()) FollowPageWithSelection(page);
}

// A page of gear opens on the piece that is worn, and takes its selection along when it goes.
void InventoryTabPresenter::FollowPageWithSelection(const ItemPage& page) {
    Observe(page.Object().OnActiveInHierarchyChanged, [this, kind = page.Kind](bool isShown) {
        if (!isShown) {
            if (Selected() && Selected()->ItemType() == kind) Select(nullptr);
            return;
        }
        for (int key : Inventory().GetEquippedKeys(kind)) {
            if (View().GetSlot(key)) Select(&Inventory().GetItem(key));
        }
    });
}

void InventoryTabPresenter::EvaluateRedDotsOnce() {
    // Earrings are keys 601 and up, group 6: the groups up to 5 alone would leave their dots dark at start even with a
    // better earring owned.
    constexpr int LastGearGroup = 6;
    for (int group = 0; group <= LastGearGroup; ++group) {
        _newSubject.Emit(group * 100 + 1);
        _equipSubject.Emit(group * 100 + 99);
    }
    for (const int key : Inventory().GetEquippedKeys()) _equipSubject.Emit(key);
}

void InventoryTabPresenter::SetupRandomBoxSlots(const ItemPage& page) {
    for (InventoryItemSlot* slot : page.Slots.Shown()) {
        const BaseItem& box = Inventory().GetItem(slot->ItemKey());
        Observe(box.Quantity(), [this, slot, &box] {
            const bool isHeld = box.Has(1);
            slot->SetShow(isHeld);
            if (Selected() == &box && !isHeld) Select(nullptr);
            if (isHeld) {
                _myConsumableItemKeys.insert(box.Key());
            } else {
                _myConsumableItemKeys.erase(box.Key());
            }
            const bool holdsAny = !_myConsumableItemKeys.empty();
            SetShow(View().ComsumableGuide, !holdsAny);
            SetRedDot(BoxesDot, holdsAny);
        });
    }
}

void InventoryTabPresenter::AddTutorialSteps(int guideKey, int itemKey) {
    InventoryItemSlot* slot = View().GetSlot(itemKey);
    const ItemPage* page = View().GetPage(Inventory().GetItemTypes(itemKey));
    tutorial::AddEquipSteps(
        guideKey, [slot] { return slot ? &slot->Object() : nullptr; }, [slot] { return slot && slot->IsSelect(); },
        View().Panel.ButtonEquip,
        [page] {
            if (page) page->ScrollToTop();
        });
}

const ItemPage* InventoryTabPresenter::RefreshWorn(int itemKey) {
    const ItemPage* page = View().GetPage(Inventory().GetItemTypes(itemKey));
    if (!page) return nullptr;
    RefreshEquippedMark(itemKey);
    RefreshEquipSlots(*page);
    return page;
}

}  // namespace lf
