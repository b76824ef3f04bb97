#include "ui/growth/growth_tab/growth_tab_components.h"

#include "ui/growth/growth_tab/growth_advancement_tab.h"
#include "ui/growth/growth_tab/growth_level_up_tab.h"
#include "ui/growth/growth_tab/growth_stat_tab.h"

namespace lf {

// The frame around the pages. Its layout does the switching, so it has no presenter.
class GrowthTabView : public BaseView {};

void RegisterGrowthTabScreens(ComponentRegistry& registry) {
    registry.Add<GrowthTabView, GrowthStatCard, GrowthLevelUpCard, AdvancementCard>();
    RegisterScreens<GrowthStatTabPresenter, GrowthLevelUpTabPresenter, GrowthAdvancementTabPresenter>(registry);
}

}  // namespace lf
