/*
 * Enters the HUD's widgets and presenters in the component registry, the widgets directly and the
 * presenters through RegisterScreens.
 */
#include "ui/hud/hud_components.h"

#include "ui/hud/controls/camera_buttons.h"
#include "ui/hud/controls/joystick.h"
#include "ui/hud/controls/run_controls.h"
#include "ui/hud/damage_meter/damage_meter.h"
#include "ui/hud/dungeons/dungeon_enter_popup.h"
#include "ui/hud/dungeons/dungeon_sweep_popup.h"
#include "ui/hud/loot/root_item_popup.h"
#include "ui/hud/main/main_menu.h"
#include "ui/hud/main/top_bar.h"
#include "ui/hud/progress/boss_effects.h"
#include "ui/hud/progress/boss_health_bar.h"
#include "ui/hud/progress/wave_progress.h"
#include "ui/hud/results/continue_popup.h"
#include "ui/hud/results/offline_reward.h"
#include "ui/hud/results/stage_banners.h"
#include "ui/hud/stages/stage_tab.h"

namespace lf {

void RegisterHudScreens(ComponentRegistry& registry) {
    registry.Add<Joystick, CameraViewButton, CameraZoomButton>();
    // Views look these up by type, as the damage meter does with its rows and the dungeon popup
    // with its cards.
    registry.Add<RootRewardItemSlot, SkillDamageMeterSlot, StageCard, DungeonEnterCard>();
    RegisterScreens<MainMenuPresenter, PlayerPresenter, GoodsPresenter>(registry);
    // Registration does not separate scenes; the presenters do so through SupportScenes. Here the
    // repeat switch names the stage scenes, and the exit button and auto-enter the dungeon ones.
    RegisterScreens<JoystickPresenter, StageRepeatPresenter, SceneExitButtonPresenter, DungeonAutoEnterPresenter>(
        registry);
    RegisterScreens<WaveProgressPresenter, BossHealthBarPresenter, BossWarningPresenter, BossCrashPresenter>(registry);
    RegisterScreens<StageEnterPresenter, StageClearPopupPresenter, StageFirstClearPopupPresenter>(registry);
    RegisterScreens<ContinuePopupPresenter, OfflineRewardPresenter, DamageMeterPresenter>(registry);
    // The last two belong together: the dungeon popup raises the request that the sweep popup
    // listens for, and without the latter registered a tap on sweep would open nothing.
    RegisterScreens<StageTabPresenter, DungeonEnterPopupPresenter, DungeonSweepRewardPopupPresenter>(registry);
    RegisterScreens<RootItemPopupPresenter, RootItemButtonPresenter>(registry);
}

}  // namespace lf
