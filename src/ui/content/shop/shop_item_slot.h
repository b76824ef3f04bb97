#pragma once

#include <vector>

#include "content/shop/shop_product.h"
#include "ui/framework/screen.h"

namespace lf {

// An item's icon and count on its grade's frame.
class ShopRewardItemSlot : public Widget {
public:
    void Configure(int itemKey, int count);

private:
    Image& _gradeFrame = Find<Image>("GradeFrame");
    Image& _itemIcon = Find<Image>("ItemIcon");
    LocalizationTextHelper& _countText = FindText("Text_Count");
};

// The card of one product on any shop screen; its layout names the product. It has one button, whose look follows
// the price, and a cover for a product that is locked or sold out.
class ShopItemSlot : public Widget {
public:
    explicit ShopItemSlot(const Props& props) : _shopItemKey(props.at("product")) {}

    int ShopItemKey() const { return _shopItemKey; }

    // What never changes: texts, price, badge and rewards.
    void SetSlot(const ShopDataField& row);
    // The purchases left and the cover.
    void SetLockState(const ShopProduct& product);

    Button& ButtonBuy = Find<Button>("Button_Buy");

private:
    void SetPrice(const ShopDataField& row);
    void SetEventFlag(EShopEventFlagType flag);
    void SetRewardItemSlot(const ShopDataField& row);

    int _shopItemKey;
    LocalizationTextHelper& _title = FindText("Text_Title");
    LocalizationTextHelper* _description = FindOptionalText("Text_Description");
    LocalizationTextHelper& _price = FindText("Button_Buy/Text");
    LocalizationTextHelper& _limit = FindText("Text_Limit");
    LocalizationTextHelper& _lockCondition = FindText("Lock/Text_Level");
    SceneObject& _lock = Find("Lock");
    SceneObject& _soldOut = Find("Lock/SoldOut");
};

}  // namespace lf
