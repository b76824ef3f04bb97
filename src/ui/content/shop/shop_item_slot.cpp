/*
 * Writes a shop product into its slot: texts, price button, purchase limit, lock cover, flags and
 * reward icons. The setters are separate, so a caller can write again only what a purchase
 * changes: SetSlot for the texts, price and limit, and SetLockState for the cover. Fill hands the
 * rewards out to the icons, and SetPrice takes the amount from GetPriceText and picks caption,
 * tone and icon by the goods type.
 */
#include "ui/content/shop/shop_item_slot.h"

#include <string>
#include <vector>

#include "contracts/item_keys.h"
#include "contracts/stage_types.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

constexpr int FreeText = 2030016;
constexpr int WatchAdText = 2030035;
constexpr int WonText = 2130010;
constexpr int DollarText = 2130012;
constexpr int LimitTexts = 2130020;  // + the limit type
// Its arguments are the stage and then the chapter.
constexpr int StageFirstLockText = 3402004;

// Each reward that the inventory knows takes the next icon, in the row's order, while icons are left; the icons past
// them are hidden. Returns the number of icons filled.
int Fill(const std::vector<ShopRewardItemSlot*>& icons, const RewardMap& rewards, ShopRewardItemSlot::ECountForm form) {
    auto icon = icons.begin();
    for (const auto& [key, count] : rewards) {
        if (icon == icons.end()) break;
        // A reward that the inventory does not know uses up no icon. With three icons and four
        // rewards, the second of them unknown, the first, third and fourth are shown and the
        // result is 3.
        if (InventorySystem::Instance().SafeGetItem(key)) (*icon++)->Configure(key, count, form);
    }
    // Counted before the loop below moves the iterator on to the end.
    const auto filled = static_cast<int>(icon - icons.begin());
    for (; icon != icons.end(); ++icon) (*icon)->Hide();
    return filled;
}

}  // namespace

void ShopRewardItemSlot::Configure(int itemKey, int count, ECountForm form) {
    if (form == ECountForm::Digits) {
        _countText.Apply(LthEntryString(std::to_string(count)));
    } else {
        _countText.SetFormat(BigWrapper(count).ToUnitString());
    }
    // SetItem also shows the icon, so one that was hidden by an earlier Fill comes back.
    SetItem(itemKey);
}

void ShopRewardItemSlot::SetItem(int itemKey) {
    const auto& item = Row<ItemDataTable>(itemKey);
    _gradeFrame.SetTint(GradeUtils::GetColor(item.Grade));
    _itemIcon.SetPicture(item.Icon);
    Show();
}

// Reads the amount from the column that belongs to the goods type. A missing row and a product
// priced None both give -1, which SetPrice's test for less than 1 also catches.
int ShopItemSlot::GetPriceText(int itemKey) {
    using enum EShopGoodsType;
    const ShopDataField* row = FindRow<ShopDataTable>(itemKey);
    if (!row) return -1;
    switch (row->Price_Goods01) {
        case Gold:
        case Diamond:
        case Mileage:
        case Ads:
        case FreeCoin:
            return row->Price_Cash01;
        case KRW:
            return row->Price_KRW;
        case USD:
            return row->Price_USD;
        case None:
            break;
    }
    return -1;
}

void ShopItemSlot::SetSlot(const ShopProduct& product, EFreeCaption freeCaption) {
    const ShopDataField& row = product.Peek();
    _title.SetLocalizeID(row.Name);
    if (_description) {
        // Both sides are optional: a slot may lack the label, and a Des of 0 hides the label where
        // there is one.
        _description->Object().SetActive(row.Des != 0);
        if (row.Des != 0) _description->SetLocalizeID(row.Des);
    }
    SetPrice(row, freeCaption);

    const bool isLimited = product.LimitType() != ESalesLimitType::None;
    _limit.Object().SetActive(isLimited);
    if (isLimited) {
        // The number of the limit type is added to the first text, so a type numbered 2 reads text
        // 2130022. The texts have to follow the order of the enum.
        _limit.SetLocalizeID(LimitTexts + std::to_underlying(product.LimitType()), product.RemainCount().Value(),
                             row.LimitCount);
    }

    // Mileage has a label of its own, also when the reward icons run out before it.
    const int* mileage = row.Rewards.Find(item_keys::Mileage);
    Find("Mileage").SetActive(mileage && *mileage > 0);
    if (mileage && *mileage > 0) FindText("Mileage/Text").SetFormat(*mileage);
}

void ShopItemSlot::SetLockState(const ShopProduct& product, EStageCaption stageCaption) {
    const bool isSoldOut = !product.CanPurchase().Value();
    const IReadonlyLockChecker& lock = product.LockChecker();
    // Sold out goes before locked: a product that is both shows the sold-out mark and no
    // condition, while the cover lies over the slot in either case.
    const bool isLocked = !isSoldOut && lock.IsLocked().Value();
    // Only a stage lock has a goal that splits into stage and chapter; other locks format their
    // own text.
    if (isLocked && stageCaption == EStageCaption::StageFirst && lock.Type() == ELockType::StageClear) {
        _lockCondition.SetLocalizeID(StageFirstLockText, StageNoOf(lock.Goal()), ChapterOf(lock.Goal()));
    } else if (isLocked) {
        lock.SetFormat(_lockCondition);
    }
    _lockCondition.Object().SetActive(isLocked);
    _soldOut.SetActive(isSoldOut);
    _lock.SetActive(isSoldOut || isLocked);
}

void ShopItemSlot::SetPrice(const ShopDataField& row, EFreeCaption freeCaption) {
    using enum EShopGoodsType;
    // A call without an icon writes an empty one, so the button does not keep the icon of an
    // earlier price.
    const auto show = [this](const LthEntry& text, std::string tone, std::string icon = {}) {
        _price.Apply(text);
        RectOf(ButtonBuy).SetProperty("tone", std::move(tone));
        RectOf(ButtonBuy).SetProperty("icon", std::move(icon));
    };
    const int price = GetPriceText(row.Key);
    // With BelowOne, a price of 0 reads as free in whatever currency. Without it, a Gold price of
    // 0 goes on to the switch and is shown as a number with its icon.
    if (freeCaption == EFreeCaption::BelowOne && price < 1) return show(LthEntry::New(FreeText), "green");
    switch (row.Price_Goods01) {
        case None:
            return show(LthEntry::New(FreeText), "green");
        case Ads:
            return show(LthEntry::New(WatchAdText), "purple", "ui/ad");
        case KRW:
            return show(LthEntry::New(WonText, ToCommaNumber(price)), "gold");
        case USD:
            return show(LthEntry::New(DollarText, ToCommaNumber(price)), "gold");
        case Gold:
        case Diamond:
        case Mileage:
        case FreeCoin:
            // The currency's item key is the base plus the number of the goods type, so the item
            // keys and the enum have to stay in line for the right icon.
            return show(LthEntry::New(common_texts::Value, ToCommaNumber(price)), "blue",
                        Row<ItemDataTable>(item_keys::CurrencyBase + std::to_underlying(row.Price_Goods01)).Icon);
    }
}

// Each flag is switched on or off, so a change of flag also clears the one before.
void ShopItemSlot::SetEventFlag(EShopEventFlagType flag) {
    Find("Flag_Hot").SetActive(flag == EShopEventFlagType::Hot);
    Find("Flag_Sale").SetActive(flag == EShopEventFlagType::Sale);
    Find("Flag_1PLUS1").SetActive(flag == EShopEventFlagType::OnePlueOne);
}

void ShopItemSlot::SetRewardItemSlot(const ShopDataField& row, ShopRewardItemSlot::ECountForm form) {
    Fill(FindAll<ShopRewardItemSlot>("RewardList"), row.Rewards, form);
    // Not every slot has a daily list. Where there is one, its guide text shows only if at least
    // one daily reward got an icon.
    if (FindOptional<RectTransform>("RewardList_Daily")) {
        const int filled = Fill(FindAll<ShopRewardItemSlot>("RewardList_Daily"), row.DailyRewards, form);
        if (LocalizationTextHelper* guide = FindOptionalText("RewardList_Daily/Text_Guide")) {
            guide->Object().SetActive(filled > 0);
        }
    }
}

}  // namespace lf
