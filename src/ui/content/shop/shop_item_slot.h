#pragma once

#include "content/shop/shop_product.h"
#include "ui/framework/screen.h"

namespace lf {

// An item's icon and count on its grade's frame.
class ShopRewardItemSlot : public Widget {
public:
    // How a count is written: in the big number's unit form ("2 K"), or in plain digits ("2000"), which are then the
    // label's whole text.
    enum class ECountForm { Unit, Digits };

    void Configure(int itemKey, int count, ECountForm form = ECountForm::Unit);
    // The icon and the frame alone, for a card that writes the count label itself.
    void SetItem(int itemKey);

private:
    Image& _gradeFrame = Find<Image>("GradeFrame");
    Image& _itemIcon = Find<Image>("ItemIcon");
    LocalizationTextHelper& _countText = FindText("Text_Count");
};

// The card of one product on any shop screen; its layout names the product. It has one button, whose look follows
// the price, and a cover for a product that is locked or sold out. The screens fill it with the operations below.
class ShopItemSlot : public Widget {
public:
    // How a price of nothing is written: by the kind of price alone, or as free for any price below 1.
    enum class EFreeCaption { ByKind, BelowOne };

    explicit ShopItemSlot(const Props& props) : _shopItemKey(props.at("product")) {}

    // The price number of a row: -1 without a row or for a price kind that has no number.
    static int GetPriceText(int itemKey);

    int ShopItemKey() const { return _shopItemKey; }

    // Title, description, price, purchases left and mileage.
    void SetSlot(const ShopProduct& product, EFreeCaption freeCaption = EFreeCaption::ByKind);
    void SetEventFlag(EShopEventFlagType flag);
    void SetRewardItemSlot(const ShopDataField& row, ShopRewardItemSlot::ECountForm form);
    // How a stage lock's caption takes its stage: after its chapter, or, on the event screens, before it.
    enum class EStageCaption { ChapterFirst, StageFirst };

    // The cover: sold out, locked with its condition, or none.
    void SetLockState(const ShopProduct& product, EStageCaption stageCaption = EStageCaption::ChapterFirst);
    // What a press of the buy button does, until the next call.
    void SetOnBuy(Subscription onBuy) { _onBuy = std::move(onBuy); }

    Button& ButtonBuy = Find<Button>("Button_Buy");

private:
    void SetPrice(const ShopDataField& row, EFreeCaption freeCaption);

    int _shopItemKey;
    LocalizationTextHelper& _title = FindText("Text_Title");
    LocalizationTextHelper* _description = FindOptionalText("Text_Description");
    LocalizationTextHelper& _price = FindText("Button_Buy/Text");
    LocalizationTextHelper& _limit = FindText("Text_Limit");
    LocalizationTextHelper& _lockCondition = FindText("Lock/Text_Level");
    SceneObject& _lock = Find("Lock");
    SceneObject& _soldOut = Find("Lock/SoldOut");
    Subscription _onBuy;
};

}  // namespace lf
