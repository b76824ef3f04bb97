#pragma once

#include <map>
#include <vector>

#include "ui/framework/screens/element_pool.h"
#include "ui/hud/loot/root_reward_item_slot.h"

namespace lf::loot_slots {

// The slots that show each item, in the order in which they were taken.
using SlotsByItem = std::map<int, std::vector<RootRewardItemSlot*>>;

// Counts a pickup onto the first slot of the item whose sum stays within the largest big number, or else into the
// first empty slot, which then belongs to the item; a slot not made yet is empty. Returns the slot that took it; null
// for an item that the item table lacks, or a new one once every slot is taken.
RootRewardItemSlot* Add(SlotsByItem& taken, ElementPool<RootRewardItemSlot>& slots, int itemKey,
                        const BigWrapper& count);

}  // namespace lf::loot_slots
