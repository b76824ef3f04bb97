#include "ui/content/shop/shop_slot_binding.h"

#include "content/shop/shop_system.h"

namespace lf {
namespace {

// Now, and whenever the product's limit or lock changes.
void Follow(IPresenter& presenter, const ShopProduct& product, const std::function<void()>& refresh) {
    const auto onChange = [refresh](auto) { refresh(); };
    AddTo(product.RemainCount().Changed().Subscribe(onChange), &presenter);
    AddTo(product.CanPurchase().Changed().Subscribe(onChange), &presenter);
    AddTo(product.LockChecker().IsLocked().Changed().Subscribe(onChange), &presenter);
    refresh();
}

}  // namespace

const ShopProduct* BindShopSlot(IPresenter& presenter, ShopItemSlot& slot, EInactiveProducts inactive) {
    const ShopProduct* product = ShopSystem::Instance().SafeGetShopProduct(slot.ShopItemKey());
    if (!product || (!product->Peek().IsActivate && inactive == EInactiveProducts::Hidden)) {
        slot.Hide();
        return nullptr;
    }
    slot.SetSlot(product->Peek());
    Follow(presenter, *product, [&slot, product] { slot.SetLockState(*product); });
    const ShopSystem::OnRequestPurchase request{product->Peek().TabID, product->Key()};
    AddTo(slot.ButtonBuy.Clicked.Subscribe([request] { TriggerEvent(request); }), &presenter);
    return product;
}

void BindClaimRedDot(IPresenter& presenter, ShopItemSlot& slot, const ShopProduct& product, const std::string& name,
                     std::string_view parent) {
    const EShopGoodsType price = product.Peek().Price_Goods01;
    if (price != EShopGoodsType::None && price != EShopGoodsType::Ads) return;
    CreateRedDot(slot.ButtonBuy, name, parent);
    Follow(presenter, product, [&product, name] {
        SetRedDot(name, product.CanPurchase().Value() && !product.LockChecker().IsLocked().Value());
    });
}

}  // namespace lf
