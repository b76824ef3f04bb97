/*
 * Turns a request event into an open popup: the view is shown first and its one slot filled after,
 * so an unknown key still opens the popup.
 */
#include "ui/growth/rewards/single_reward_result.h"

#include "growth/inventory/inventory_system.h"

namespace lf {

void SingleRewardResultPresenter::OnInitialize() {
    Listen<OnRequestOpenSingleRewardResult>([this](const OnRequestOpenSingleRewardResult& request) {
        View().Show();
        UpdateRewardSlot(request.ItemKey, request.ItemCount);
    });
}

void SingleRewardResultPresenter::UpdateRewardSlot(int itemKey, int itemCount) {
    if (const BaseItem* item = InventorySystem::Instance().SafeGetItem(itemKey))
        View().Slot.Configure(item->Key(), itemCount);
}

}  // namespace lf
