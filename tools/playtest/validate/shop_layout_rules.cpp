/*
 * Checks the shop, bingo and roulette tables against the fixed places of their screens: the next
 * key on a page, the prices a page takes, and the number of cells, slots and sectors.
 * CheckShopLayout and CheckEventBoards each carry a map from one row to the next, so their results
 * depend on the order in which ForEachRow yields the rows. Where a row breaks a sequence, the next
 * one is compared with that row and not with the ideal sequence.
 */
#include <algorithm>
#include <map>

#include "content/events/bingo_board_config.h"
#include "content/shop/shop_system.h"
#include "data/tables/event_tables.h"
#include "data/tables/mail_table.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// What the layouts in assets/layouts/events have room for.
constexpr int RouletteSectors = 8;
constexpr int BingoRewardSlots = 5;

// The page decides which prices are allowed. Normal and Mileage return early, because a price in
// goods already limits how often a product can be bought. All other pages go on to the last check,
// so a product there with LimitType None is reported even when its price is right.
void CheckPrice(const ShopDataField& product, const RowCheck& check) {
    using enum EShopGoodsType;
    const EShopGoodsType kind = product.Price_Goods01;
    switch (product.TabID) {
        case EShopItemType::Normal:
        case EShopItemType::Mileage:
            check.Require(kind == Gold || kind == Diamond || kind == Mileage, "Price_Goods01",
                          "this page takes gold, diamonds or mileage");
            check.Positive("Price_Cash01", product.Price_Cash01);
            return;
        case EShopItemType::Ads:
            check.Require(kind == Ads, "Price_Goods01", "this page takes advertisements");
            break;
        default:
            check.Require(kind == None || kind == KRW || kind == USD, "Price_Goods01", "this price is never taken");
    }
    check.Require(product.LimitType != ESalesLimitType::None, "LimitType",
                  "a product that costs no goods needs a limit");
}

void CheckDailyMail(Content& content, const ShopDataField& product, const RowCheck& check) {
    const auto& mails = content.Table<MailDataTable>().Fields;
    const bool isDelivered = std::any_of(mails.begin(), mails.end(), [&product](const auto& entry) {
        const MailDataField& mail = entry.second;
        // The four-iterator form of std::equal also compares the lengths, so a mail with one item
        // more or less does not count. Items and counts must agree pair by pair, in the order in
        // which both lists hold them.
        return mail.ShopID == product.Key && mail.Type == EMailType::RepeatSend &&
               std::equal(mail.RewardItems.begin(), mail.RewardItems.end(), product.DailyRewards.begin(),
                          product.DailyRewards.end());
    });
    check.Require(isDelivered, "DailyRewards", "no daily mail with this ShopID holds these items");
}

// Three checks together hold the keys to exactly 1 to count. For a count of 8, rows 1 to 7 fail at
// RequireRow, which misses row 8, and rows 1 to 9 fail in the loop, which has no place for row 9.
template <class T>
void RequireExactly(Content& content, int count) {
    RequireKeysFromOne<T>(content);
    RequireRow<T>(content, count);
    ForEachRow<T>(content, [count](const auto& row, const RowCheck& check) {
        check.Require(row.Key <= count, "Key", "the screen has no place for this row");
    });
}

}  // namespace

void CheckShopLayout(Content& content) {
    // Holds the key expected next on each page, starting from the page's first. A tab that is not
    // listed, such as Package, may use any keys.
    std::map<EShopItemType, int> nextKeys{{EShopItemType::Normal, ShopSystem::FirstNormalKey},
                                          {EShopItemType::Ads, ShopSystem::FirstAdsKey},
                                          {EShopItemType::Cash, ShopSystem::FirstCashKey},
                                          {EShopItemType::Mileage, ShopSystem::FirstMileageKey}};
    ForEachRow<ShopDataTable>(content, [&](const ShopDataField& product, const RowCheck& check) {
        if (const auto next = nextKeys.find(product.TabID); next != nextKeys.end()) {
            check.Require(product.Key == next->second, "Key", fmt::format("the page's next key is {}", next->second));
            // Goes on from the key that was found, so that one gap gives one report: if 5 is
            // expected and 7 comes, row 7 is reported and 8 is expected next.
            next->second = product.Key + 1;
        }
        CheckPrice(product, check);
        if (product.LimitType != ESalesLimitType::None) check.Positive("LimitCount", product.LimitCount);
        check.Require(product.LockType == ELockType::None || product.LockType == ELockType::StageClear, "LockType",
                      "a slot's cover can only name a stage");
        if (!product.DailyRewards.empty()) CheckDailyMail(content, product, check);
    });

    // RequireRow has reported a missing row, so the details are tested only when it exists. The
    // three conditions share one report.
    if (const auto* removal = RequireRow<ShopDataTable>(content, ShopSystem::AdRemovalKey)) {
        CheckRow<ShopDataTable>(content, removal->Key)
            .Require(removal->TabID == EShopItemType::Package && removal->LimitType == ESalesLimitType::PerAccount &&
                         removal->Price_KRW > 0,
                     "Key", "the advertisement removal is a package, sold once an account, with a won price");
    }
}

void CheckEventBoards(Content& content) {
    RequireExactly<EventBingoDataTable>(content, BingoBoardConfig::CellCount);
    RequireExactly<RouletteTable>(content, RouletteSectors);

    std::map<EBingoRewardType, EventBingoRewardDataField> previous;
    ForEachRow<EventBingoRewardDataTable>(content, [&](const auto& reward, const RowCheck& check) {
        // Stores this row and takes out the last one of the same type. A type's first row is
        // compared with a default row, which makes the slots start at 1. For Num 1, 2, 4, 5 only
        // the 4 is reported, as 5 follows the stored 4.
        const auto before = std::exchange(previous[reward.Type], reward);
        check.Require(reward.Num == before.Num + 1 && reward.Num <= BingoRewardSlots, "Num",
                      fmt::format("each type's slots run from 1 to at most {}", BingoRewardSlots));
        check.Require(reward.BingoClearCount > before.BingoClearCount, "BingoClearCount",
                      "thresholds must rise from 1");
        // Only this type is bound by the number of lines on a board; for the others the threshold
        // just has to rise.
        if (reward.Type == EBingoRewardType::LineReward) {
            check.Require(reward.BingoClearCount <= BingoBoardConfig::LineCount, "BingoClearCount",
                          "a board has fewer lines");
        }
    });
}

}  // namespace lf::validate
