#include "ui/hud/main/main_menu.h"

#include "contracts/dungeon_events.h"

namespace lf {

void MainMenuPresenter::OnInitialize() {
    Listen(&MainMenuPresenter::Open);
    Listen<dungeon_events::OnRequestStartDungeon>([this] { View().Group.SetAllTogglesOff(); });
}

void MainMenuPresenter::Open(const OnRequestOpenToggle& request) {
    View().Toggles.at(request.ToggleIndex - 1)->SetIsOn(true);
}

}  // namespace lf
