#include "ui/hud/main/main_menu.h"

#include "app/scenes/scene_loading_manager.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "contracts/camera_events.h"
#include "contracts/dungeon_events.h"
#include "contracts/presenter_events.h"

namespace lf {

bool MainMenuPresenter::IsBackFromFailedAdvancement() {
    return DungeonRewardSystem::FailedDungeonType() == EDungeonType::Upgrade &&
           SceneLoadingManager::LastLoadedSceneName() == scene_names::Stage;
}

void MainMenuPresenter::OnInitialize() {
    Listen(&MainMenuPresenter::Open);
    Listen<dungeon_events::OnRequestStartDungeon>([this] { View().Group.SetAllTogglesOff(); });
    Observe(View().Group.OnToggleChanged,
            [this] { TriggerEvent(camera_events::OnFieldCovered{View().Group.CurrentToggle() != nullptr}); });
    // Not before the tab's own presenter is bound, which would hide it again.
    Listen<presenter_events::OnAfterPresenterInitialized>([this] {
        if (IsBackFromFailedAdvancement()) Open(OnRequestOpenToggle(EMainTab::Growth));
    });
}

void MainMenuPresenter::Open(const OnRequestOpenToggle& request) {
    View().Toggles.at(request.ToggleIndex - 1)->SetIsOn(true);
}

}  // namespace lf
