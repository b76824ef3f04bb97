#include "data/tables/item_tables.h"
#include "playtest/validate/row_check.h"
#include "playtest/validate/rules.h"

namespace lf::validate {

// Every item has a source, and every material a use.
void CheckEconomy(Content& content) {
    ForEachRow<ItemDataTable>(content, [&](const ItemDataField& item, const RowCheck& check) {
        // Nobody owns the advertisement: it only lends its picture to prices.
        if (item.Type == EItemTypes::Ads) return;
        check.Require(content.GrantedItems.contains(item.Key), "Key", "no table hands this item out");

        const bool isItsOwnUse =
            IsEquipment(item.Type) || item.Type == EItemTypes::RandomBox || item.Type == EItemTypes::Exp;
        check.Require(isItsOwnUse || content.SpentItems.contains(item.Key), "Key",
                      "no table takes this item as a price");
    });
}

}  // namespace lf::validate
