#pragma once

#include <string>

#include "ui/content/shop/shop_item_slot.h"

namespace lf {

enum class EInactiveProducts { Hidden, Shown };

// Fills a slot, keeps it current and lets its button buy, until the presenter is released. A slot without a product
// is hidden, and gives null.
const ShopProduct* BindShopSlot(IPresenter& presenter, ShopItemSlot& slot, EInactiveProducts inactive);

// For a product that costs nothing but perhaps an advertisement: a dot on its button, lit while it can be had.
void BindClaimRedDot(IPresenter& presenter, ShopItemSlot& slot, const ShopProduct& product, const std::string& name,
                     std::string_view parent);

}  // namespace lf
