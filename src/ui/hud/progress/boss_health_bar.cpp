/*
 * Drives the boss's health slider from spawner and stage events. A boss spawn refills it, a health
 * change slides it to the new share, and the end of the stage hides it unless a kill is still
 * sliding to empty. _isSuccessBossKill and _slide together decide which of the two hides the bar.
 */
#include "ui/hud/progress/boss_health_bar.h"

#include "contracts/stage_events.h"

namespace lf {
namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void BossHealthBarPresenter::OnInitialize() {
    View().Hide();
    Refill();
    Listen<spawner_events::OnMonsterSpawned>([this](const spawner_events::OnMonsterSpawned& monster) {
        if (monster.IsBoss) Refill();
    });
    Listen<OnRequestShowBossHealthBar>([this] { View().Show(); });
    Listen(&BossHealthBarPresenter::OnBossHpChanged);
    Listen<stage_events::OnStageEnded>([this] {
        // After a kill the running slide is left to finish, and its completion hides the bar.
        if (!_isSuccessBossKill || !_slide.IsPlaying()) View().Hide();
    });
}

void BossHealthBarPresenter::Refill() {
    // Cancelled first, or a running slide would overwrite the full value on its next step.
    _slide.Cancel();
    _isSuccessBossKill = false;
    View().Hp.SetValue(1);
}

void BossHealthBarPresenter::OnBossHpChanged(const spawner_events::OnBossHpChanged& health) {
    // 30 of 120 gives 0.25. A maximum of 0 skips the division and counts as empty, hence as a
    // kill.
    const float share = health.MaxHp > 0 ? BigWrapper::Clamp(health.CurrentHp / health.MaxHp, 0, 1).ToF32() : 0;
    if (share == 0) _isSuccessBossKill = true;
    // Starts from where the slider stands now, so a hit during a slide continues without a jump.
    _slide.Play(
        {.From = View().Hp.Value(), .To = share, .Duration = SlideSeconds, .Ease = EEase::InOutQuad},
        [this](float value) { View().Hp.SetValue(value); },
        [this, share] {
            if (share == 0) View().Hide();
        });
}

}  // namespace lf
