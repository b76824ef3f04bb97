#include "ui/growth/inventory/inventory_tab.h"

#include <functional>

#include <fmt/format.h>

#include "contracts/reward_events.h"
#include "engine/core/waits.h"
#include "growth/inventory/box_batches.h"
#include "ui/content/tutorial/tutorial_steps.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/growth/inventory/box_use_popup.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"

namespace lf {
namespace {

// For the screen that the step before has opened to come to rest.
constexpr double SettleSeconds = 0.5;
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

void RefreshEquipSlots(EItemTypes kind, const std::vector<EquipInventoryItemSlot*>& places) {
    const std::vector<int> worn = Inventory().GetEquippedKeys(kind);
    for (std::size_t place = 0; place < places.size(); ++place) {
        places[place]->ItemObject.SetActive(place < worn.size());
        if (place < worn.size()) places[place]->CopyInventorySlot(worn[place]);
    }
}

// Boxes open at most this many batches of a kind in one use of all.
constexpr int MostBatches = 1000;

}  // namespace

bool InventoryTabView::HasDisplayedSlots(EItemTypes kind) const {
    const ItemPage* page = GetPage(kind);
    return page && page->HasDisplayedSlots();
}

EquipInventoryItemSlot* InventoryTabView::GetEquipSlot(EItemTypes kind, int index) const {
    const ItemPage* page = GetPage(kind);
    return page ? page->GetEquipSlot(index) : nullptr;
}

std::vector<EquipInventoryItemSlot*> InventoryTabView::GetEquipSlots(EItemTypes kind) const {
    const bool isWornAccessory =
        kind == EItemTypes::Necklace || kind == EItemTypes::Ring || kind == EItemTypes::Earring;
    const ItemPage* page = isWornAccessory ? GetPage(kind) : nullptr;
    return page ? page->EquipSlots : std::vector<EquipInventoryItemSlot*>();
}

InventoryItemSlot* InventoryTabView::GetRandomBoxSlots(int itemKey) const {
    const ItemPage* page = GetPage(EItemTypes::RandomBox);
    return page ? page->FindSlot(itemKey) : nullptr;
}

Task<> InventoryTabView::ResetComsumableItemsAsync() {
    ItemPage* page = GetPage(EItemTypes::RandomBox);
    if (!page) co_return;
    page->Slots.DestroyAll();
    co_await NextFrame();
    for (const BaseItem* box : Inventory().GetItemList(EItemTypes::RandomBox)) {
        InventoryItemSlot& slot = page->Slots.Take();
        slot.SetItem(box->Key());
        slot.Object().SetName(fmt::format("ConsumableItemSlot_{}", box->Key()));
    }
}

void InventoryTabPresenter::OnInitialize() {
    ItemTabPresenter::OnInitialize();
    for (ItemPage* page : View().Pages) {
        if (page->Kind != EItemTypes::RandomBox) SetupWornPage(*page);
    }
    Run(SetupRandomBoxSlot());
    ShowStock("Chip_EnchantStone", item_keys::EnchantStone);
    ShowStock("Chip_SmeltingStone", item_keys::SmeltingStone);

    Listen<InventorySystem::OnItemEquipped>([this](const auto& event) {
        if (RefreshWorn(event.Key)) _equipSubject.Emit(event.Key);
    });
    Listen<InventorySystem::OnItemUnequipped>([this](const auto& event) { RefreshWorn(event.Key); });
    // The batch under way ends its pause, and no other follows.
    Listen<reward_events::OnCanceled>([this] { _isStopUse = true; });

    const ItemPanel& panel = View().Panel;
    OnClickWithItem(panel.ButtonEquip, [](BaseItem& item) { Inventory().EquipItem(item); });
    OnClickWithItem(panel.ButtonUse,
                    [](BaseItem& box) { TriggerEvent(BoxUsePopupPresenter::OnRequestShowPopup{box.Key()}); });
    OnClick(panel.ButtonUseAll, std::bind_front(&InventoryTabPresenter::ButtonUseAll_OnClick, this));

    EvaluateRedDotsOnce();
    for (const ItemPage* page : View().Pages) {
        if (page->Kind != EItemTypes::RandomBox) SetBestItem(page->Kind);
    }
    AddTutorialSteps();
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

void InventoryTabPresenter::Slot_OnClick(InventoryItemSlot& slot) {
    if (&slot == LastSelectedSlot()) return;
    UnselectSlot();
    SelectSlot(slot);
}

void InventoryTabPresenter::SetupWornPage(ItemPage& page) {
    const std::vector<EquipInventoryItemSlot*> places = View().GetEquipSlots(page.Kind);
    for (InventoryItemSlot* slot : page.Slots.Shown()) {
        const int key = slot->ItemKey();
        CreateRedDot(slot->Button, SlotDot(key), "INVENTORY_" + ToText(page.Kind));
        // Only a piece put on or an item gained or lost changes the dots; taking a piece off does not.
        const auto evaluate = [kind = page.Kind, key](int pushed) {
            if (KeyGroup(pushed) == KeyGroup(key)) RefreshRedDot(kind, key);
        };
        Observe(_equipSubject, evaluate);
        Observe(_newSubject, evaluate);
        Observe(Inventory().GetItem(key).CanUse().Changed(), [this, key] { _newSubject.Emit(key); });
        if (BaseItem::IsGearKind(page.Kind)) FollowSlotWithSelection(*slot);
    }
    for (int place = 0; place < std::ssize(places); ++place) SetupEquipSlot(*places[place], page.Kind, place);
    RefreshEquipSlots(page.Kind, places);
}

void InventoryTabPresenter::SetupEquipSlot(EquipInventoryItemSlot& slot, EItemTypes kind, int place) {
    OnClick(slot.CloseButton, [kind, place] {
        const std::vector<int> worn = Inventory().GetEquippedKeys(kind);
        if (place < std::ssize(worn)) Inventory().UnequipItem(worn[place]);
    });
}

// A slot comes into sight and goes with its page: a page of gear opens on the piece worn, and takes its selection along
// when it goes.
void InventoryTabPresenter::FollowSlotWithSelection(InventoryItemSlot& slot) {
    Observe(slot.Object().OnActiveInHierarchyChanged, [this, &slot](bool isShown) {
        if (!isShown) {
            if (&slot == LastSelectedSlot()) UnselectSlot();
        } else if (IsEquipped(Inventory().GetItem(slot.ItemKey()))) {
            UnselectSlot();
            SelectSlot(slot);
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

Task<> InventoryTabPresenter::SetupRandomBoxSlot() {
    co_await WaitUntil([] { return Inventory().IsInitialized(); });
    co_await View().ResetComsumableItemsAsync();
    for (BaseItem* record : Inventory().GetItemList(EItemTypes::RandomBox)) {
        InventoryItemSlot* slot = View().GetRandomBoxSlots(record->Key());
        if (!slot) continue;
        BaseItem& box = *record;
        SetupSlot(*slot, box);
        if (slot->Quality) slot->Quality->Object().Hide();
        Observe(box.Quantity(), [this, slot, &box] {
            const bool isHeld = box.Has(1);
            slot->SetShow(isHeld);
            if (slot == LastSelectedSlot() && !isHeld) UnselectSlot();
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

void InventoryTabPresenter::AddTutorialSteps() {
    // The steps may start after the tab has gone with its scene: each checks for its screen first.
    const auto add = [this](int guideKey, int step, Task<> (InventoryTabPresenter::*member)()) {
        tutorial::AddScreenStep(guideKey, step, [this, member, view = Ref(View())]() -> Task<> {
            if (view) co_await (this->*member)();
        });
    };
    add(guides::EquipWeapon, 1, &InventoryTabPresenter::TutorialSystem_07_01);
    add(guides::EquipWeapon, 2, &InventoryTabPresenter::TutorialSystem_07_02);
    add(guides::EquipArmor, 1, &InventoryTabPresenter::TutorialSystem_10_01);
    add(guides::EquipArmor, 2, &InventoryTabPresenter::TutorialSystem_10_02);
}

// Also over once the quest's goal is reached: a player who picks and wears another piece of the kind meets the quest,
// and would otherwise be left with a guide that points at a slot for ever.
Task<> InventoryTabPresenter::SelectForTutorial(int itemKey) {
    const Ref button(View().Panel.ButtonEquip);
    co_await Delay(SettleSeconds);
    InventoryItemSlot* slot = button ? View().GetSlot(itemKey) : nullptr;
    if (!slot) co_return;
    if (ScrollArea* list = View().GetItemScrollRect(Inventory().GetItemTypes(itemKey))) {
        list->SetVerticalNormalizedPosition(1);
    }
    co_await tutorial::HighlightUntil(
        slot->Object(), WaitUntil([&] { return !button || slot->IsSelect() || tutorial::IsMainQuestDone(); }));
}

// Until the quest's goal is reached rather than until the first piece is worn: any piece of the kind meets the quest,
// so a player who wears a better one gets on as well.
Task<> InventoryTabPresenter::EquipForTutorial() {
    const Ref button(View().Panel.ButtonEquip);
    co_await tutorial::HighlightUntil(button->Object(), WaitUntil(tutorial::IsMainQuestDone));
}

void InventoryTabPresenter::ButtonUseAll_OnClick() {
    if (!LastSelectedSlot()) return;
    _isStopUse = false;
    _useAll.Clear();
    _useAll.Run(UniversalRewardResultTabPresenter::ThenFinish(UseAll()));
}

Task<> InventoryTabPresenter::UseAll() {
    if (!LastSelectedSlot()) co_return;
    _isStopUse = false;
    const std::vector<BaseItem*> boxes = Inventory().GetRandomBoxItemList();
    for (const BaseItem* box : boxes) {
        if (IsStopUse()) co_return;
        if (!box->Has(1)) continue;
        for (int batch = 0; batch < MostBatches; ++batch) {
            if (!co_await ItemUse(box->Key(), box->Quantity().Value())) break;
        }
    }
}

Task<bool> InventoryTabPresenter::ItemUse(int itemKey, BigWrapper count) {
    if (IsStopUse() || count <= 0) co_return false;
    const int batch = count >= box_batches::LargestBatch ? box_batches::LargestBatch : count.ToI32();
    Inventory().UseItem_Auto(itemKey, batch);
    co_await Delay(box_batches::BatchSeconds);
    co_return true;
}

const ItemPage* InventoryTabPresenter::RefreshWorn(int itemKey) {
    const ItemPage* page = View().GetPage(Inventory().GetItemTypes(itemKey));
    if (!page) return nullptr;
    RefreshEquippedMark(itemKey);
    RefreshEquipSlots(page->Kind, View().GetEquipSlots(page->Kind));
    return page;
}

}  // namespace lf
