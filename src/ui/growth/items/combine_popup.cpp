/*
 * Lets the player choose how many combinations of an item to make, and shows what goes in and what
 * comes out. A request opens the popup on one item, and the arrows move to its neighbours; a
 * change of item works out the maximum again and starts the count there. The count buttons and the
 * slider end in SetCount, which keeps the chosen count, the slider and the two slots in step.
 * Combine only sends a request, and the inventory's events bring back the new stock and the
 * result.
 */
#include "ui/growth/items/combine_popup.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/sound/sound_type.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

InventorySystem& Inventory() { return InventorySystem::Instance(); }

// A half goes to the even number.
int ChanceInPercent(const BaseItem& item) {
    // A chance of 0.125 makes 12.5 and shows as 12, while 0.375 makes 37.5 and shows as 38. A bare
    // cast would cut instead of round, and could show 28 for 0.29, whose product may fall just
    // short of 29.
    return static_cast<int>(std::nearbyint(Inventory().GetCombinePercentageByDevide(item.Key()) * 100));
}

}  // namespace

void CombinePopupPresenter::OnInitialize() {
    Listen(&CombinePopupPresenter::Open);
    Listen<InventorySystem::OnUpdatedItem>([this](const auto& event) {
        // Only the item shown: an update of any other item (the fight's loot, say) would turn the popup to it.
        if (_currentItemKey <= 0 || event.ItemKey != _currentItemKey) return;
        if (const BaseItem* item = Inventory().SafeGetItem(event.ItemKey)) UpdateCombineItemInformation(*item);
    });
    Listen<InventorySystem::OnRequestCombineSuccessFx>([this](const auto& event) {
        if (event.IsPopup) PlayResult(event.Result);
    });
    OnClick(View().ButtonLeft, std::bind_front(&CombinePopupPresenter::PrevItem, this));
    OnClick(View().ButtonRight, std::bind_front(&CombinePopupPresenter::NextItem, this));
    OnClick(View().ButtonCombine, std::bind_front(&CombinePopupPresenter::Combine, this));
    OnHidden(std::bind_front(&CombinePopupPresenter::OnClear, this));
    WireCountControl();
}

void CombinePopupPresenter::WireCountControl() {
    const CombineItemCountControl& control = View().CountControl;
    OnClick(control.ButtonMin, std::bind_front(&CombinePopupPresenter::UpdateMinCombineItemCount, this));
    OnClick(control.ButtonMax, std::bind_front(&CombinePopupPresenter::UpdateMaxCombineItemCount, this));
    OnClick(control.ButtonMinus01, std::bind_front(&CombinePopupPresenter::UpdateRemoveCombineItemCount, this));
    OnClick(control.ButtonAdd01, std::bind_front(&CombinePopupPresenter::UpdateAddCombineItemCount, this));
    Observe(control.CountSlider.ValueChanged, [this](float value) { UpdateSliderValue(value); });
}

void CombinePopupPresenter::Open(const OnRequestOpenItemCombinePopup& request) {
    // A request that comes while the popup is open is ignored, so the item and the count already
    // chosen stay.
    if (View().IsShow()) return;
    View().Show();
    Initialize(request.ItemKey);
}

void CombinePopupPresenter::Initialize(int itemKey) {
    const BaseItem* item = Inventory().SafeGetItem(itemKey);
    if (!item || !FindRow<ItemDataTable>(itemKey)) return;
    InitializeCombineItemCount();
    UpdateCombineItemInformation(*item);
}

void CombinePopupPresenter::InitializeCombineItemCount() {
    View().CountControl.InitializeSliderValue(_maxCurrentCombineCount);
}

void CombinePopupPresenter::UpdateCombineItemInformation(const BaseItem& item) {
    const int key = item.Key();
    const BaseItem* next = Inventory().GetNextInventoryItem(key);
    View().ButtonLeft.SetInteractable(!Inventory().IsFirstItem(key));
    if (next) {
        // The test is on the next item, not on this one, because the next is already in sight as
        // the result: in a row of five the button goes dark at the fourth.
        View().ButtonRight.SetInteractable(!Inventory().IsLastItem(next->Key()));
        _currentItemKey = key;
        _currentItemTypes = item.ItemType();
        UpdateCombineItemCount(item);
        return;
    }
    const BaseItem* previous = Inventory().GetPrevInventoryItem(key);
    if (!previous) return;
    // The last item has nothing to turn into, so it takes the place of the result, with the item
    // before it as the source and both counts at 0.
    View().ItemSlot.SetCurrentItemInfomation(*previous, 0);
    View().ItemSlot.SetNextItemInfomation(item, 0);
    UpdateCombineItemCount(item);
}

void CombinePopupPresenter::UpdateCombineItemCount(const BaseItem& item) {
    View().Guide.SetFormat(item.Peek().Combine_Cnt);
    // Both counts are set before the slider is touched, because a change that the slider reports
    // goes through SetCount, which clamps to this maximum. The choice starts at the most that can
    // be made.
    _currentCombineCount = _maxCurrentCombineCount = Inventory().GetCombineCount(item.Key());
    CombineItemCountControl& control = View().CountControl;
    SetShow(control.Text_Percentage, !item.IsEquipment());
    if (!item.IsEquipment()) control.Text_Percentage.SetFormat(ChanceInPercent(item));
    InitializeCombineItemCount();
    View().ButtonCombine.SetInteractable(_maxCurrentCombineCount > 0);
    control.SetButtonInsteractable(_maxCurrentCombineCount > 0);
    // Called outright, since the slots must be drawn for the new item even if its count equals the
    // old one and the slider does not move.
    UpdateItemCount();
}

void CombinePopupPresenter::NextItem() {
    if (_currentItemKey > 0) MoveTo(Inventory().SafeGetNextInventoryItem(_currentItemKey));
}

void CombinePopupPresenter::PrevItem() {
    if (_currentItemKey > 0) MoveTo(Inventory().SafeGetPrevInventoryItem(_currentItemKey));
}

void CombinePopupPresenter::MoveTo(const BaseItem* item) {
    // Null means that there is no neighbour on that side, and the popup stays on its item.
    if (!item) return;
    // Stored before the redraw, as UpdateItemCount looks the item up by this key.
    _currentItemKey = item->Key();
    _currentItemTypes = item->ItemType();
    UpdateCombineItemInformation(*item);
}

void CombinePopupPresenter::UpdateMinCombineItemCount() { SetCount(0); }

void CombinePopupPresenter::UpdateMaxCombineItemCount() { SetCount(_maxCurrentCombineCount); }

void CombinePopupPresenter::UpdateAddCombineItemCount() { SetCount(_currentCombineCount + 1); }

void CombinePopupPresenter::UpdateRemoveCombineItemCount() { SetCount(_currentCombineCount - 1); }

void CombinePopupPresenter::UpdateSliderValue(float value) {
    // The fraction is dropped, so 3.9 counts as 3. With nothing to combine the count is 0,
    // whatever value the slider reports.
    SetCount(_maxCurrentCombineCount == 0 ? 0 : static_cast<int>(value));
}

void CombinePopupPresenter::SetCount(int count) {
    // The plus and minus buttons may ask for one step too many, and this is where it is caught:
    // with a maximum of 5, 6 becomes 5 and -1 becomes 0. The maximum must not be negative, as
    // std::clamp needs its bounds in order.
    _currentCombineCount = std::clamp(count, 0, _maxCurrentCombineCount);
    View().CountControl.SetSliderValue(_currentCombineCount);
    UpdateItemCount();
}

void CombinePopupPresenter::UpdateItemCount() {
    const BaseItem* item = Inventory().SafeGetItem(_currentItemKey);
    if (!item) return;
    if (const BaseItem* next = Inventory().GetNextInventoryItem(_currentItemKey)) {
        // Each combination takes Combine_Cnt pieces: at 4 apiece, a count of 3 shows 12 of this
        // item and 3 of the next. The product is made as a BigWrapper rather than as an int.
        View().ItemSlot.SetCurrentItemInfomation(*item, BigWrapper(_currentCombineCount) * item->Peek().Combine_Cnt);
        View().ItemSlot.SetNextItemInfomation(*next, _currentCombineCount);
    } else if (const BaseItem* previous = Inventory().GetPrevInventoryItem(_currentItemKey)) {
        View().ItemSlot.SetCurrentItemInfomation(*previous, 0);
        View().ItemSlot.SetNextItemInfomation(*item, 0);
    }
}

void CombinePopupPresenter::Combine() {
    const BaseItem* item = _currentItemKey > 0 ? Inventory().SafeGetItem(_currentItemKey) : nullptr;
    // Asked again at the press, as the stock may have changed since the button was last enabled.
    if (!item || !item->CanCombine()) return;
    // The counts are left alone here; they are worked out again when OnUpdatedItem comes for this
    // key.
    TriggerEvent(InventorySystem::OnRequestCombineItem{_currentItemTypes, _currentItemKey, _currentCombineCount});
}

// A key of 0 stands for no item: the arrows, Combine and the update listener stop at it, so a late
// update does not redraw a hidden popup.
void CombinePopupPresenter::OnClear() {
    _currentCombineCount = 0;
    _maxCurrentCombineCount = 0;
    _currentItemTypes = EItemTypes::None;
    _currentItemKey = 0;
}

void CombinePopupPresenter::PlayResult(bool isSuccess) {
    (isSuccess ? View().SuccessPlayer : View().FailedPlayer).Play();
    SoundTypeUtils::TryPlay(isSuccess ? ESoundType::Success : ESoundType::Fail);
}

}  // namespace lf
