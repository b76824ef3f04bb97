#include "ui/hud/hud_components.h"

#include "ui/hud/main/main_menu.h"
#include "ui/hud/main/top_bar.h"

namespace lf {

void RegisterHudScreens(ComponentRegistry& registry) {
    registry.Add<PlayerView, GoodsView>();
    RegisterScreens<MainMenuPresenter>(registry);
}

}  // namespace lf
