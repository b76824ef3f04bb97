#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/content/shop/shop_item_slot.h"

namespace lf {

// A slot with the product that it shows, and the kind of product its list sells.
struct KeyedShopSlot {
    int Key = 0;
    ShopItemSlot* Slot = nullptr;
    EShopItemType Kind{};
};

// Each slot, with the product key that it names, as a slot of a list of this kind.
std::vector<KeyedShopSlot> KeyedSlots(const std::vector<ShopItemSlot*>& slots, EShopItemType kind);
// Each slot, with the product key that it names.
std::vector<std::pair<int, ShopItemSlot*>> ProductSlots(const std::vector<ShopItemSlot*>& slots);
// The slot that names the product, else null.
ShopItemSlot* SlotOfProduct(const std::vector<ShopItemSlot*>& slots, int productKey);

// The slot's cover, now and whenever the product can be bought no more or its lock opens, until the presenter is
// released.
void ObserveLockState(IPresenter& presenter, const ShopProduct& product, ShopItemSlot& slot);

// The buy button's one handler, which asks the shop for the product as a product of this kind.
void SetBuyRequest(ShopItemSlot& slot, EShopItemType kind, int productKey);

// The product of a key that both the shop table and the shop know, else null.
const ShopProduct* FindShopProduct(int productKey);
// The product that a slot shows, for a slot that may be missing: null without a slot, and null with the slot hidden
// when the shop table or the shop lacks the key.
const ShopProduct* FindShopProductOrHide(ShopItemSlot* slot, int productKey);

// An event package's cover and texts again, which a purchase changes; its badges and rewards stay.
void RewriteEventPackageSlot(ShopItemSlot& slot, const ShopProduct& product);

// Writes an event package's slot from its product, "free" below a price of one and the reward counts in plain digits,
// with the buy request of an event package. Returns the product; a key that the shop table or the shop lacks hides the
// slot and gives null.
const ShopProduct* FillEventPackageSlot(ShopItemSlot& slot, int productKey);

// For a product that costs nothing but perhaps an advertisement: a dot on its button, lit while it can be had.
void BindClaimRedDot(IPresenter& presenter, ShopItemSlot& slot, const ShopProduct& product, const std::string& name,
                     std::string_view parent);

}  // namespace lf
