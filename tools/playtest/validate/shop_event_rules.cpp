/*
 * Checks shop products, daily rewards, bingo prizes, roulette slots and banned words, each row on
 * its own. Rewards go through Grants and prices through Costs, which note the items in the
 * Content, so this must run before CheckEconomy. Rules on the order of keys and the places on a
 * screen are in CheckShopLayout and CheckEventBoards.
 */
#include "contracts/item_keys.h"
#include "data/tables/banword_table.h"
#include "data/tables/event_tables.h"
#include "data/tables/shop_table.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {

void CheckShopAndEvents(Content& content) {
    ForEachRow<ShopDataTable>(content, [](const ShopDataField& product, const RowCheck& check) {
        using enum EShopGoodsType;
        check.Text("Name", product.Name);
        if (product.Des != 0) check.Text("Des", product.Des);
        check.Lock(product.LockType, product.LockValue);
        check.GrantsAll("Rewards", product.Rewards);
        check.GrantsAll("DailyRewards", product.DailyRewards);
        // These four kinds are paid with an item whose key is CurrencyBase plus the number of the
        // enum value: kind 2 would be item CurrencyBase + 2. Other kinds, and a price of 0, note
        // no spent item.
        if (std::set{Gold, Diamond, Mileage, FreeCoin}.contains(product.Price_Goods01) && product.Price_Cash01 != 0) {
            check.Costs("Price_Cash01", item_keys::CurrencyBase + std::to_underlying(product.Price_Goods01),
                        product.Price_Cash01);
        }
    });

    ForEachRow<RewardDailyDataTable>(
        content, [](const auto& day, const RowCheck& check) { check.GrantsAll("RewardItems", day.RewardItems); });
    const auto checkBingoPrize = [](const auto& prize, const RowCheck& check) {
        // The coin comes from the code and not from a cell, so a missing coin item is reported
        // under Key, for each row. The count is left at its default of 1.
        check.Costs("Key", item_keys::BingoCoin);
        check.Grants("RewardGoodsItemID01", prize.RewardGoodsItemID01, prize.RewardGoodsItemCount01);
    };
    ForEachRow<EventBingoDataTable>(content, checkBingoPrize);
    ForEachRow<EventBingoRewardDataTable>(content, checkBingoPrize);
    ForEachRow<RouletteTable>(content, [](const auto& slot, const RowCheck& check) {
        check.Costs("Key", item_keys::RouletteCoin);
        check.Grants("RewardItemKey", slot.RewardItemKey, slot.RewardCount);
        check.Positive("Percent", slot.Percent);
    });
    ForEachRow<BanwordDataTable>(content, [](const auto& word, const RowCheck& check) {
        check.Require(!word.BanWord.empty(), "BanWord", "empty");
    });
}

}  // namespace lf::validate
