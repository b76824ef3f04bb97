/*
 * Runs the defeat popup, which opens when a stage is lost or when a dungeon asks for it. Both go
 * through ShowFor, which plays the sound, shows the view and starts the countdown; what happens at
 * its end is up to the caller. Hiding the view leads to OnPutAway, whether the time, a shortcut or
 * the player closed it. That method is the one place that chooses between returning to a stage and
 * sending OnClosed.
 */
#include "ui/hud/results/continue_popup.h"

#include "app/localization/lock_hints.h"
#include "app/sound/sound_type.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "data/rules/lock_rules.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/screen_fader.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr int DrawingLockKey = 1;
constexpr float StageDefeatSeconds = 10;
constexpr float FadeSeconds = 0.5f;

}  // namespace

void ContinuePopupPresenter::OnInitialize() {
    // Hidden before the OnHidden handler is added, so that this first hide is not taken for a
    // closing.
    View().Hide();
    Listen(&ContinuePopupPresenter::OnStageEnded);
    Listen(&ContinuePopupPresenter::OnShowRequested);
    OnShown([this] { ShowDrawingLock(); });
    OnHidden([this] { OnPutAway(); });
    OnClick(View().GrowthButton, [this] { OnGrowthButtonClicked(); });
    OnClick(View().InventoryButton, [this] { OnInventoryButtonClicked(); });
    OnClick(View().DrawingButton, [this] { OnDrawingButtonClicked(); });
}

void ContinuePopupPresenter::OnGrowthButtonClicked() { Run(OpenToggle(EMainTab::Growth)); }

void ContinuePopupPresenter::OnInventoryButtonClicked() { Run(OpenToggle(EMainTab::Inventory)); }

void ContinuePopupPresenter::OnDrawingButtonClicked() { Run(OpenToggle(EMainTab::Summon)); }

void ContinuePopupPresenter::OnStageEnded(const stage_events::OnStageEnded& end) {
    // Only running out of time and the hero's death are defeats here; any other end leaves the
    // popup closed.
    if (end.StageEndType != EStageEndType::TimeOver && end.StageEndType != EStageEndType::PlayerDead) return;
    // Hiding is enough at the end of the time, because OnPutAway then starts the return to the
    // stage.
    ShowFor(StageDefeatSeconds, [this] {
        SpawnerSystem::Instance().DisposeAll();
        View().Hide();
    });
}

void ContinuePopupPresenter::OnShowRequested(const OnRequestShow& request) {
    // The shortcuts stay in sight, but lead nowhere for the rest of the scene: the dungeon leaves by itself.
    if (request.RemoveButtonEvent) {
        for (Button* button : {&View().GrowthButton, &View().InventoryButton, &View().DrawingButton}) {
            button->Clicked.RemoveAll();
        }
    }
    // In this case the end of the time only announces OnClosed and leaves the popup showing.
    ShowFor(static_cast<float>(request.Delay), [] { TriggerEvent(OnClosed{}); });
}

void ContinuePopupPresenter::ShowFor(float seconds, std::function<void()> onTimeUp) {
    SoundTypeUtils::TryPlay(ESoundType::Fail);
    View().Show();
    // The slider holds the share of time left: with 10 seconds it stands at 0.5 after 5.
    _countdown.Play(
        {.From = 1, .To = 0, .Duration = seconds}, [this](float share) { View().TimeLeft.SetValue(share); },
        std::move(onTimeUp));
}

void ContinuePopupPresenter::ShowDrawingLock() {
    // Read anew at each showing, since the lock may have opened since the last one.
    const auto& lock = Row<ContentLockDataTable>(DrawingLockKey);
    const bool isLocked = ShouldLock(lock.LockType, lock.LockValue);
    SetFormatWithLockType(View().DrawingButtonLockerText, lock.LockType, lock.LockValue);
    View().DrawingButton.SetInteractable(!isLocked);
    View().DrawingButtonLocker.SetActive(isLocked);
}

void ContinuePopupPresenter::OnPutAway() {
    // Without this, a popup closed early would still run its end-of-time action later.
    _countdown.Cancel();
    // It also goes out of sight with its scene.
    if (View().IsShow()) return;
    // A stage system exists where there is a stage to resume. Otherwise the listener of OnClosed
    // takes over.
    if (StageSystem::HasInstance()) {
        Run(ReturnToStage());
    } else {
        TriggerEvent(OnClosed{});
    }
}

Task<> ContinuePopupPresenter::ReturnToStage() {
    ScreenFader::FadeIn(hud_events::StageFaderId, FadeSeconds, EEase::InCubic);
    // The field is cleared only after the fade-in has had its full time, so the change happens
    // behind the fader. The steps take 0.5, 0.25 and 0.25 seconds, and then the fade-out begins.
    co_await Delay(FadeSeconds);
    // Needed here too, because a popup closed by hand or by a shortcut has not cleared the field
    // yet.
    SpawnerSystem::Instance().DisposeAll();
    co_await Delay(FadeSeconds / 2);

    StageSystem& stages = StageSystem::Instance();
    stages.StartRepeatOrChallenge(StageRewardSystem::CalculateToPreviousStage(stages.CurrentStageKey.Value()));
    co_await Delay(FadeSeconds / 2);
    ScreenFader::FadeOut(hud_events::StageFaderId, FadeSeconds, EEase::InCubic);
}

Task<> ContinuePopupPresenter::OpenToggle(EMainTab tab) {
    // In the stage scene this hide also sets off ReturnToStage. The delay matches its fade-in, so
    // the tab is requested at about the time the screen is covered.
    View().Hide();
    co_await Delay(FadeSeconds);
    TriggerEvent(MainMenuPresenter::OnRequestOpenToggle(tab));
}

}  // namespace lf
