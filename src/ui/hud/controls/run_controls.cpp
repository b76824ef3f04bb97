/*
 * Binds three controls of a run to the systems behind them: the repeat switch to the stage
 * system's flag, the exit button to a confirming dialog that can stop the dungeon, and the
 * auto-enter switch to the reward system. Both toggles take their state from the system without
 * notifying, so showing a state does not write it back.
 */
#include "ui/hud/controls/run_controls.h"

#include "app/scenes/scene_loading_manager.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/dialog_events.h"
#include "data/tables/dungeon_tables.h"
#include "ui/hud/hud_texts.h"

namespace lf {

void StageRepeatPresenter::OnInitialize() {
    Reactive<bool>& isRepeatMode = StageSystem::Instance().IsRepeatMode;
    Observe(isRepeatMode, [this](bool isOn) {
        // The handler below writes this same flag, so a notifying call here would send the change
        // round again.
        View().RepeatToggle.SetIsOnWithoutNotify(isOn);
        View().RepeatMode.SetActive(isOn);
        View().ThrowingMode.SetActive(!isOn);
    });
    Observe(View().RepeatToggle.ValueChanged, [&isRepeatMode](bool isOn) { isRepeatMode.Set(isOn); });
}

void SceneExitButtonPresenter::OnInitialize() {
    OnClick(View().ExitButton, [this] { AskToLeave(); });
}

void SceneExitButtonPresenter::AskToLeave() {
    if (!scene_names::IsDungeon(SceneLoadingManager::LastLoadedSceneName())) return;
    // The answer comes later, when the button may be gone, hence the Ref and its check.
    const auto leave = [button = Ref(View().ExitButton)] {
        if (!button) return;
        button->SetInteractable(false);
        DungeonSystem::Instance().ForceStop();
    };
    TriggerEvent(dialog_events::OnRequestShow{
        .Type = EWindowType::OkNo, .Description = LthEntry::New(hud_texts::LeaveDungeon), .OnOk = leave});
}

void DungeonAutoEnterPresenter::OnInitialize() {
    // In an Upgrade dungeon the view hides and the toggle is never bound.
    if (DungeonSystem::Instance().CurrentDungeon().Type == EDungeonType::Upgrade) return View().Hide();
    View().Toggle.SetIsOnWithoutNotify(DungeonRewardSystem::IsAutoEnter());
    Observe(View().Toggle.ValueChanged, [](bool isOn) { DungeonRewardSystem::SetAutoEnter(isOn); });
}

}  // namespace lf
