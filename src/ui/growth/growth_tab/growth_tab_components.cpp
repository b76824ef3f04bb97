#include "ui/growth/growth_tab/growth_tab_components.h"

#include "ui/framework/screen.h"

namespace lf {

// The frame around the pages. Its layout does the switching, so it has no presenter.
class GrowthTabView : public BaseView {};

void RegisterGrowthTabScreens(ComponentRegistry& registry) { registry.Add<GrowthTabView>(); }

}  // namespace lf
