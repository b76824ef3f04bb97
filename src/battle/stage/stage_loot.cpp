/*
 * Merges a stage's fixed items and its randomly rolled ones into a reward that the caller has
 * already begun.
 */
#include "battle/stage/stage_loot.h"

#include "data/tables/stage_tables.h"
#include "foundation/enumerable_utils.h"
#include "foundation/random_utils.h"

namespace lf {

void AddStageLoot(ItemCounts& reward, const StageRewardDataField& stage, int clears) {
    EnumerableUtils::PlusOrAdd(reward, stage.RewardItems);

    const auto roll = [&reward](int chance, const auto& keys) {
        if (RandomUtils::GetBoolPer1M(chance)) EnumerableUtils::PlusOrAdd(reward, RandomUtils::RandomElement(keys), 1);
    };
    // Each clear makes two separate rolls, so it can yield both kinds, one or neither, and the
    // same key may come up again.
    for (int clear = 0; clear < clears; ++clear) {
        roll(stage.RewardEquipItemIDPercent, stage.RewardItemID);
        roll(stage.RewardSkillItemIDPercent, stage.RewardSkillID);
    }
}

}  // namespace lf
