/*
 * Registers the slot and card components together with the presenters of the buff icons and popup.
 */
#include "ui/growth/buffs/buff_screens.h"

#include "ui/growth/buffs/buff_ads_popup.h"
#include "ui/growth/buffs/buff_hud.h"

namespace lf {

void RegisterBuffScreens(ComponentRegistry& registry) {
    registry.Add<BuffSlot, BuffAdsCard>();
    RegisterScreens<BuffPresenter, BuffAdsPopupPresenter>(registry);
}

}  // namespace lf
