#include "ui/growth/items/combine_popup.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_type.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

InventorySystem& Inventory() { return InventorySystem::Instance(); }

// A half goes to the even number.
int ChanceInPercent(const BaseItem& item) {
    return static_cast<int>(std::nearbyint(Inventory().GetCombinePercentageByDevide(item.Key()) * 100));
}

}  // namespace

void CombinePopupPresenter::OnInitialize() {
    Listen(&CombinePopupPresenter::Open);
    Listen<InventorySystem::OnUpdatedItem>([this](const auto& event) {
        if (_item && event.ItemKey == _item->Key()) UpdateCombineItemInformation(_item);
    });
    Listen<InventorySystem::OnRequestCombineSuccessFx>([this](const auto& event) {
        if (event.IsPopup) PlayResult(event.Result);
    });
    OnClick(View().ButtonLeft, [this] {
        if (_item) UpdateCombineItemInformation(Inventory().SafeGetPrevInventoryItem(_item->Key()));
    });
    OnClick(View().ButtonRight, [this] {
        if (_item) UpdateCombineItemInformation(Inventory().SafeGetNextInventoryItem(_item->Key()));
    });
    OnClick(View().ButtonCombine, [this] { Combine(); });
    OnHidden([this] { _item = nullptr; });
    WireCountControl();
}

void CombinePopupPresenter::WireCountControl() {
    const CombineItemCountControl& control = View().CountControl;
    OnClick(control.ButtonMin, [this] { SetCount(0); });
    OnClick(control.ButtonMax, [this] { SetCount(_maxCurrentCombineCount); });
    OnClick(control.ButtonMinus01, [this] { SetCount(_currentCombineCount - 1); });
    OnClick(control.ButtonAdd01, [this] {
        if (_currentCombineCount < _maxCurrentCombineCount) SetCount(_currentCombineCount + 1);
    });
    Observe(control.CountSlider.ValueChanged,
            [this](float value) { SetCount(static_cast<int>(std::min<double>(value, _maxCurrentCombineCount))); });
}

void CombinePopupPresenter::Open(const OnRequestOpenItemCombinePopup& request) {
    if (View().IsShow()) return;
    View().Show();
    UpdateCombineItemInformation(Inventory().SafeGetItem(request.ItemKey));
}

void CombinePopupPresenter::UpdateCombineItemInformation(const BaseItem* item) {
    if (!item) return;
    const int key = item->Key();
    const BaseItem* next = Inventory().GetNextInventoryItem(key);
    _item = next ? item : nullptr;
    _maxCurrentCombineCount = next ? Inventory().GetCombineCount(key) : 0;

    CombineItemCountControl& control = View().CountControl;
    control.InitializeSliderValue(_maxCurrentCombineCount);
    control.SetButtonInsteractable(_maxCurrentCombineCount > 0);
    control.Text_Percentage.SetFormat(ChanceInPercent(*item));
    SetShow(control.Text_Percentage, !item->IsEquipment());
    View().Guide.SetFormat(item->Peek().Combine_Cnt);
    View().ButtonCombine.SetInteractable(_maxCurrentCombineCount > 0);
    View().ButtonLeft.SetInteractable(next && !Inventory().IsFirstItem(key));
    View().ButtonRight.SetInteractable(next && !Inventory().IsLastItem(next->Key()));

    _currentCombineCount = _maxCurrentCombineCount;
    if (next) {
        UpdateItemCount();
    } else if (const BaseItem* previous = Inventory().GetPrevInventoryItem(key)) {
        View().ItemSlot.SetCurrentItemInfomation(*previous, 0);
        View().ItemSlot.SetNextItemInfomation(*item, 0);
    }
}

void CombinePopupPresenter::SetCount(int count) {
    _currentCombineCount = std::clamp(count, 0, _maxCurrentCombineCount);
    View().CountControl.SetSliderValue(_currentCombineCount);
    UpdateItemCount();
}

void CombinePopupPresenter::UpdateItemCount() {
    if (!_item) return;
    View().ItemSlot.SetCurrentItemInfomation(*_item, BigWrapper(_currentCombineCount) * _item->Peek().Combine_Cnt);
    View().ItemSlot.SetNextItemInfomation(*Inventory().SafeGetNextInventoryItem(_item->Key()), _currentCombineCount);
}

void CombinePopupPresenter::Combine() {
    if (!_item || !_item->CanCombine()) return;
    TriggerEvent(InventorySystem::OnRequestCombineItem{_item->ItemType(), _item->Key(), _currentCombineCount});
}

void CombinePopupPresenter::PlayResult(bool isSuccess) {
    (isSuccess ? View().SuccessPlayer : View().FailedPlayer).Play();
    SoundTypeUtils::TryPlay(isSuccess ? ESoundType::Success : ESoundType::Fail);
}

}  // namespace lf
