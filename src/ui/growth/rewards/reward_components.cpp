/*
 * Adds the slot widgets and the two reward popups to the caller's registry: the widget types go in
 * through Add, the two presenters through RegisterScreens.
 */
#include "ui/growth/rewards/reward_components.h"

#include "ui/growth/rewards/single_reward_result.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"
#include "ui/growth/slots/inventory_item_slot.h"
#include "ui/growth/slots/particle_color_set.h"
#include "ui/growth/slots/stats_card.h"

namespace lf {

void RegisterRewardScreens(ComponentRegistry& registry) {
    registry.Add<DrawingItemSlot, InventoryItemSlot, EquipInventoryItemSlot, Star, StarList, ParticleColorSet>();
    registry.Add<OptionSlot, StatsCard, StatsList>();
    RegisterScreens<UniversalRewardResultTabPresenter, SingleRewardResultPresenter>(registry);
}

}  // namespace lf
