/*
 * Computes a dungeon's clear reward item by item, in table order, from the player's bonuses at the
 * time of the call.
 */
#include "data/tables/dungeon_tables.h"

#include "contracts/item_keys.h"
#include "data/rules/player_progress.h"

namespace lf {

OrderedMap<int, BigWrapper> DungeonRewardDataField::GetRewardAddModify(float rewardMultiplier) const {
    OrderedMap<int, BigWrapper> rewards;
    for (const auto& [itemKey, count] : RewardItems) {
        BigWrapper amount = rewardMultiplier * static_cast<float>(count);
        // 100 diamonds at 8.65 come to 864.99993896 in single precision, and are 865.
        if (item_keys::IsCountedWhole(itemKey)) amount = amount.Round();
        // The bonus is a fraction on top, applied after the multiplier: 0.25 turns 1000 gold into
        // 1250.
        if (itemKey == item_keys::Gold) amount *= 1 + PlayerProgress().AddGold();
        if (itemKey == item_keys::Exp) amount *= 1 + PlayerProgress().AddExp();
        rewards[itemKey] = amount;
    }
    return rewards;
}

}  // namespace lf
