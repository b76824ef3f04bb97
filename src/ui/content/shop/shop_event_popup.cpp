/*
 * Fills the event package slots and keeps their red dots in line with the products. Initialization
 * creates a dot for each free package and fills the slots. Later product updates split on
 * visibility: an open popup rewrites the dot and the slot, a closed one only the dot, and opening
 * it fills every slot again.
 */
#include "ui/content/shop/shop_event_popup.h"

#include <fmt/format.h>

#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "foundation/enumerable_utils.h"
#include "ui/content/shop/shop_slot_binding.h"

namespace lf {
namespace {

constexpr char ParentDot[] = "event_shop";

// Gives each product its own dot name, such as Event_Shop_Product_7 for key 7. Creating and
// setting a dot both go through here, so that they mean the same one.
std::string DotOf(int key) { return fmt::format("Event_Shop_Product_{}", key); }

// Only free event packages have a dot.
void SetProductDot(const ShopProduct& product) {
    const ShopDataField& row = product.Peek();
    if (row.TabID == EShopItemType::Event && row.Price_Goods01 == EShopGoodsType::None) {
        // The dot is on while the free package can still be taken.
        SetRedDot(DotOf(row.Key), product.CanPurchase().Value());
    }
}

}  // namespace

std::vector<std::pair<int, ShopItemSlot*>> ShopEventPopupView::GetEventPackageSlots() const {
    return ProductSlots(EventPackageSlots);
}

ShopItemSlot* ShopEventPopupView::GetEventPackageSlot(int key) const { return SlotOfProduct(EventPackageSlots, key); }

void ShopEventPopupPresenter::OnInitialize() {
    Listen<ShopSystem::OnUpdateShopProduct>([this](const ShopSystem::OnUpdateShopProduct& update) {
        if (IsViewInSight()) {
            Run(OnUpdateShopProduct(update));
        } else {
            RefreshProductDot(update.ShopItemID);
        }
    });
    EnumerableUtils::ForEach(View().GetEventPackageSlots(), [this](int key, ShopItemSlot* slot) {
        const ShopDataField* row = FindRow<ShopDataTable>(key);
        if (row && row->TabID == EShopItemType::Event && row->Price_Goods01 == EShopGoodsType::None) {
            // The dot is created before FillSlot below, which sets its state.
            CreateRedDot(slot->ButtonBuy, DotOf(key), ParentDot);
        }
        FillSlot(key, *slot);
    });
    OnShown([this] {
        EnumerableUtils::ForEach(View().GetEventPackageSlots(),
                                 [this](int key, ShopItemSlot* slot) { FillSlot(key, *slot); });
    });
}

void ShopEventPopupPresenter::FillSlot(int key, ShopItemSlot& slot) {
    if (const ShopProduct* product = FillEventPackageSlot(slot, key)) SetProductDot(*product);
}

void ShopEventPopupPresenter::RefreshProductDot(int key) {
    const ShopProduct* product = FindShopProduct(key);
    // Updates also come for products without a slot in this popup; those are passed over.
    if (View().GetEventPackageSlot(key) && product) SetProductDot(*product);
}

Task<> ShopEventPopupPresenter::OnUpdateShopProduct(ShopSystem::OnUpdateShopProduct update) {
    ShopItemSlot* slot = View().GetEventPackageSlot(update.ShopItemID);
    const ShopProduct* product = FindShopProductOrHide(slot, update.ShopItemID);
    if (!product) co_return;
    SetProductDot(*product);
    // The dot has already changed by now; only the slot waits for the next frame.
    co_await NextFrame();
    RewriteEventPackageSlot(*slot, *product);
}

}  // namespace lf
