#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "contracts/item_counts.h"
#include "ui/content/missions/mission_list.h"

namespace lf {

// What a claim granted, by item key in the order it came, each amount as a 32-bit whole number.
using TempItems = std::vector<std::pair<int, std::int32_t>>;

// Empty, with room for what one claim of every mission of a list grants.
TempItems NewTempItems();

// Adds to `into` every item that the inventory announces as added while `claim` runs.
void CollectAddedItems(TempItems& into, const std::function<void()>& claim);

// Claims the mission, and adds what it granted to `rewards`, if it granted anything.
void ClaimAndKeepReward(std::vector<ItemCounts>& rewards, int key);

// Shows the items in one reward popup, then forgets them.
void ShowClaim(TempItems& items);
// Shows what each claim granted on a page of its own, then forgets the items gathered meanwhile.
void ShowEachClaim(TempItems& items, std::vector<ItemCounts> rewards);

// Whether a mission of these cards can be claimed now.
bool CanReceiveAny(const std::vector<MissionCardEntry>& cards);

}  // namespace lf
