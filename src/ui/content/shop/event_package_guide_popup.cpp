/*
 * Runs a pager over the event package slots. ShowPage makes the switch: it hides the slot at
 * _lastPage, records _currentPage, and writes the new slot, the page number and the arrows.
 * NextPage and PreviousPage therefore have to set _lastPage before they call it.
 */
#include "ui/content/shop/event_package_guide_popup.h"

#include "content/shop/shop_system.h"
#include "foundation/enumerable_utils.h"
#include "ui/content/events/daily_popup.h"
#include "ui/content/shop/shop_slot_binding.h"

namespace lf {

std::vector<std::pair<int, ShopItemSlot*>> EventPackageGuidePopupView::GetEventPackageSlots() const {
    return ProductSlots(EventPackageSlots);
}

// An index outside the list gives null, which covers the starting value of -1 and a layout without
// slots.
ShopItemSlot* EventPackageGuidePopupView::GetEventPackageSlotByIndex(int index) const {
    return index >= 0 && index < EventPackageItemSlotsLength() ? EventPackageSlots[index] : nullptr;
}

ShopItemSlot* EventPackageGuidePopupView::GetEventPackageSlot(int key) const {
    return SlotOfProduct(EventPackageSlots, key);
}

void EventPackageGuidePopupPresenter::CheckAndShowDailyPopup() {
    ShowOncePerDay(View(), "EventPackageGuidePopupLastLoginTime");
}

void EventPackageGuidePopupPresenter::OnInitialize() {
    EnumerableUtils::ForEach(View().GetEventPackageSlots(),
                             [this](int key, ShopItemSlot* slot) { InitializeEventPackageSlot(key, *slot); });
    OnClick(View().Button_Left, [this] { PreviousPage(); });
    OnClick(View().Button_Right, [this] { NextPage(); });
    Listen<ShopSystem::OnUpdateShopProduct>(
        [this](const ShopSystem::OnUpdateShopProduct& update) { OnUpdateShopProduct(update.ShopItemID); });
    // Nothing has been paged yet and _lastPage is still -1, so ShowPage(0) has no slot to hide.
    _currentPage = _lastPage;
    ShowPage(0);
    // A purchase elsewhere, in the event shop, does not reach a closed guide: the page in view reads its product again
    // each time the guide is shown.
    OnShown([this] {
        if (ShopItemSlot* slot = View().GetEventPackageSlotByIndex(_currentPage)) {
            InitializeEventPackageSlot(slot->ShopItemKey(), *slot);
        }
    });
}

void EventPackageGuidePopupPresenter::InitializeEventPackageSlot(int key, ShopItemSlot& slot) {
    FillEventPackageSlot(slot, key);
}

void EventPackageGuidePopupPresenter::OnUpdateShopProduct(int key) {
    ShopItemSlot* slot = View().GetEventPackageSlotByIndex(_currentPage);
    // A closed guide or another page needs no write here, because showing the guide or paging
    // reads the product again.
    if (!IsViewInSight() || !slot || slot->ShopItemKey() != key) return;
    if (const ShopProduct* product = FindShopProduct(key)) RewriteEventPackageSlot(*slot, *product);
}

void EventPackageGuidePopupPresenter::ShowPage(int page) {
    EventPackageGuidePopupView& view = View();
    if (ShopItemSlot* last = _lastPage >= 0 ? view.GetEventPackageSlotByIndex(_lastPage) : nullptr) last->Hide();
    _currentPage = page;
    ShopItemSlot* slot = view.GetEventPackageSlotByIndex(page);
    // In a layout without slots even page 0 stops here, and the number and arrows stay as they
    // were.
    if (!slot) return;

    slot->Show();
    InitializeEventPackageSlot(slot->ShopItemKey(), *slot);
    const int count = view.EventPackageItemSlotsLength();
    // Pages count from 0 but read from 1. With three slots, page 0 shows 1 and 3 with only the
    // right arrow on; on page 2 the test 3 < 3 fails and the right arrow goes off.
    view.Text_PageNumber.SetFormat(page + 1, count);
    view.Button_Left.SetInteractable(page - 1 >= 0);
    view.Button_Right.SetInteractable(page + 1 < count);
}

void EventPackageGuidePopupPresenter::NextPage() {
    // Paging stops at the ends and does not wrap around; _lastPage stays untouched then.
    if (_currentPage + 1 >= View().EventPackageItemSlotsLength()) return;
    _lastPage = _currentPage;
    ShowPage(_currentPage + 1);
}

void EventPackageGuidePopupPresenter::PreviousPage() {
    if (_currentPage - 1 < 0) return;
    _lastPage = _currentPage;
    ShowPage(_currentPage - 1);
}

}  // namespace lf
