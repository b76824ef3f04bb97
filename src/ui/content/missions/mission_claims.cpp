/*
 * Turns what a claim pays into what the reward popups show. CollectAddedItems listens on the event
 * bus while a claim runs and sums the announced amounts into a buffer that the caller owns;
 * ShowClaim or ShowEachClaim then sends the popup event and empties that buffer for the next
 * claim. ClaimAndKeepReward uses the claim's own return value instead, so that each mission's
 * reward stays apart.
 */
#include "ui/content/missions/mission_claims.h"

#include <algorithm>

#include "content/missions/mission_system.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "engine/core/event_bus.h"
#include "foundation/enumerable_utils.h"

namespace lf {

TempItems NewTempItems() {
    TempItems items;
    items.reserve(16);
    return items;
}

void CollectAddedItems(TempItems& into, const std::function<void()>& claim) {
    // The subscription is a local, so the listening ends on return, even when `claim` throws.
    const Subscription collecting =
        EventBus::Listen<inventory_events::OnAddedItem>([&into](const inventory_events::OnAddedItem& event) {
            for (const auto& [key, amount] : event.DrawingItems) EnumerableUtils::PlusOrAdd(into, key, amount.ToI32());
        });
    claim();
}

void ClaimAndKeepReward(std::vector<ItemCounts>& rewards, int key) {
    ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
    if (!reward.empty()) rewards.push_back(std::move(reward));
}

void ShowClaim(TempItems& items) {
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), items});
    items.clear();
}

void ShowEachClaim(TempItems& items, std::vector<ItemCounts> rewards) {
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    items.clear();
}

bool CanReceiveAny(const std::vector<MissionCardEntry>& cards) {
    // An empty list gives false.
    return std::ranges::any_of(
        cards, [](const MissionCardEntry& entry) { return MissionSystem::Instance().CanReceive(entry.Key); });
}

}  // namespace lf
