#pragma once

#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// The event packages as posters, one to a page.
class EventPackageGuidePopupView : public BasePopupView {
public:
    std::vector<ShopItemSlot*> EventPackageSlots = FindAll<ShopItemSlot>();
    Button& Button_Left = Find<Button>("Button_Left");
    Button& Button_Right = Find<Button>("Button_Right");
    LocalizationTextHelper& Text_PageNumber = FindText("Text_PageNumber");
};

class EventPackageGuidePopupPresenter : public Presenter<EventPackageGuidePopupView> {
public:
    void CheckAndShowDailyPopup();

private:
    void OnInitialize() override;
    void ShowPage(int page);

    std::vector<ShopItemSlot*> _pages;
    int _currentPage = 0;
};

}  // namespace lf
