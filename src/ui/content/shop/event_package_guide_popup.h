#pragma once

#include "ui/content/shop/shop_event_popup.h"

namespace lf {

// The event packages as posters, one to a page.
class EventPackageGuidePopupView : public BasePopupView {
public:
    std::vector<ShopItemSlot*> EventPackageSlots = FindAll<ShopItemSlot>();
    Button& Button_Left = Find<Button>("Button_Left");
    Button& Button_Right = Find<Button>("Button_Right");
    LocalizationTextHelper& Text_PageNumber = FindText("Text_PageNumber");

    // The pairs (product key, slot), in the order of the layout.
    std::vector<std::pair<int, ShopItemSlot*>> GetEventPackageSlots() const;
    // None past the last slot.
    ShopItemSlot* GetEventPackageSlotByIndex(int index) const;
    // The first slot that names the product, if any.
    ShopItemSlot* GetEventPackageSlot(int key) const;
    int EventPackageItemSlotsLength() const { return static_cast<int>(EventPackageSlots.size()); }
};

// Pages over the event packages. A package bought on the page in view shows as sold at once; the page in view is
// written again each time the guide is shown, and the other pages when they are paged to.
class EventPackageGuidePopupPresenter : public Presenter<EventPackageGuidePopupView> {
public:
    void CheckAndShowDailyPopup();

private:
    void OnInitialize() override;
    // Fills the slot from its product, or hides it.
    void InitializeEventPackageSlot(int key, ShopItemSlot& slot);
    // The cover and texts of the page in view, when it sells the product.
    void OnUpdateShopProduct(int key);
    void ShowPage(int page);
    void NextPage();
    void PreviousPage();

    int _currentPage = -1;
    int _lastPage = -1;
};

}  // namespace lf
