/*
 * Ties shop slots to their products for the screens that show them. The lookups turn a key into a
 * slot or a product and give null for an unknown key, which must be tested before binding. Lock
 * covers and claim dots are written at once and then follow the product for as long as the
 * presenter holds the subscriptions. The buy button only raises a purchase request event.
 */
#include "ui/content/shop/shop_slot_binding.h"

#include <algorithm>

#include "content/shop/shop_system.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

// Now, and whenever the product's purchase or lock state changes.
void Follow(IPresenter& presenter, const ShopProduct& product, const std::function<void()>& refresh) {
    // The changed value is dropped because refresh reads the product's state again, so one
    // callback serves both subscriptions. The direct call below them writes the first state
    // without waiting for a change.
    const auto onChange = [refresh](auto) { refresh(); };
    AddTo(product.CanPurchase().Changed().Subscribe(onChange), &presenter);
    AddTo(product.LockChecker().IsLocked().Changed().Subscribe(onChange), &presenter);
    refresh();
}

}  // namespace

void ObserveLockState(IPresenter& presenter, const ShopProduct& product, ShopItemSlot& slot) {
    // Slot and product are captured by reference, so both must outlive the presenter's
    // subscriptions.
    Follow(presenter, product, [&slot, &product] { slot.SetLockState(product); });
}

void SetBuyRequest(ShopItemSlot& slot, EShopItemType kind, int productKey) {
    const ShopSystem::OnRequestPurchase request{kind, productKey};
    // The slot holds one buy subscription, so filling it again replaces the request instead of
    // adding a second one to the same press.
    slot.SetOnBuy(slot.ButtonBuy.Clicked.Subscribe([request] { TriggerEvent(request); }));
}

std::vector<KeyedShopSlot> KeyedSlots(const std::vector<ShopItemSlot*>& slots, EShopItemType kind) {
    std::vector<KeyedShopSlot> keyed;
    for (ShopItemSlot* slot : slots) keyed.push_back({slot->ShopItemKey(), slot, kind});
    return keyed;
}

std::vector<std::pair<int, ShopItemSlot*>> ProductSlots(const std::vector<ShopItemSlot*>& slots) {
    std::vector<std::pair<int, ShopItemSlot*>> keyed;
    for (ShopItemSlot* slot : slots) keyed.emplace_back(slot->ShopItemKey(), slot);
    return keyed;
}

ShopItemSlot* SlotOfProduct(const std::vector<ShopItemSlot*>& slots, int productKey) {
    const auto slot = std::ranges::find(slots, productKey, &ShopItemSlot::ShopItemKey);
    return slot == slots.end() ? nullptr : *slot;
}

const ShopProduct* FindShopProduct(int productKey) {
    // The table is tested first, so the shop is asked only for keys that have a row.
    return FindRow<ShopDataTable>(productKey) ? ShopSystem::Instance().SafeGetShopProduct(productKey) : nullptr;
}

const ShopProduct* FindShopProductOrHide(ShopItemSlot* slot, int productKey) {
    if (!slot) return nullptr;
    const ShopProduct* product = FindShopProduct(productKey);
    if (!product) slot->Hide();
    return product;
}

void RewriteEventPackageSlot(ShopItemSlot& slot, const ShopProduct& product) {
    slot.SetLockState(product, ShopItemSlot::EStageCaption::StageFirst);
    slot.SetSlot(product, ShopItemSlot::EFreeCaption::BelowOne);
}

const ShopProduct* FillEventPackageSlot(ShopItemSlot& slot, int productKey) {
    const ShopProduct* product = FindShopProductOrHide(&slot, productKey);
    if (!product) return nullptr;
    RewriteEventPackageSlot(slot, *product);
    slot.SetEventFlag(product->Peek().EventFlag);
    slot.SetRewardItemSlot(product->Peek(), ShopRewardItemSlot::ECountForm::Digits);
    SetBuyRequest(slot, EShopItemType::Event, productKey);
    return product;
}

void BindClaimRedDot(IPresenter& presenter, ShopItemSlot& slot, const ShopProduct& product, const std::string& name,
                     std::string_view parent) {
    const EShopGoodsType price = product.Peek().Price_Goods01;
    // Any other price leaves before the dot is created, so nothing is registered under its name.
    if (price != EShopGoodsType::None && price != EShopGoodsType::Ads) return;
    CreateRedDot(slot.ButtonBuy, name, parent);
    // The name is copied because the callback outlasts this call; the product is held by
    // reference.
    Follow(presenter, product, [&product, name] {
        SetRedDot(name, product.CanPurchase().Value() && !product.LockChecker().IsLocked().Value());
    });
}

}  // namespace lf
