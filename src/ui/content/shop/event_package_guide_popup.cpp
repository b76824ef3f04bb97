#include "ui/content/shop/event_package_guide_popup.h"

#include "ui/content/events/daily_popup.h"
#include "ui/content/shop/shop_slot_binding.h"

namespace lf {

void EventPackageGuidePopupPresenter::CheckAndShowDailyPopup() {
    ShowOncePerDay(View(), "EventPackageGuidePopupLastLoginTime");
}

void EventPackageGuidePopupPresenter::OnInitialize() {
    for (ShopItemSlot* slot : View().EventPackageSlots) {
        if (BindShopSlot(*this, *slot, EInactiveProducts::Shown)) _pages.push_back(slot);
    }
    OnClick(View().Button_Left, [this] { ShowPage(_currentPage - 1); });
    OnClick(View().Button_Right, [this] { ShowPage(_currentPage + 1); });
    ShowPage(0);
}

void EventPackageGuidePopupPresenter::ShowPage(int page) {
    const int count = static_cast<int>(_pages.size());
    if (page < 0 || page >= count) return;
    _currentPage = page;
    for (int i = 0; i < count; ++i) _pages[i]->SetShow(i == page);
    View().Text_PageNumber.SetFormat(page + 1, count);
    View().Button_Left.SetInteractable(page > 0);
    View().Button_Right.SetInteractable(page + 1 < count);
}

}  // namespace lf
