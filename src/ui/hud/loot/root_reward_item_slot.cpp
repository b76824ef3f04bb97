/*
 * Keeps a slot's visibility in step with its contents: setting a count shows it, and clearing it
 * zeroes key and count before hiding it.
 */
#include "ui/hud/loot/root_reward_item_slot.h"

namespace lf {

void RootRewardItemSlot::SetCount(const BigWrapper& count) {
    _currentItemCount = count;
    _value.SetText(count.ToUnitString());
    Show();
}

void RootRewardItemSlot::ClearRewardItem() {
    _currentItemKey = 0;
    _currentItemCount = 0;
    Hide();
}

}  // namespace lf
