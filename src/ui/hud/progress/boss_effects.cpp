/*
 * Plays the warning and the crash of a boss, each as a coroutine that shows its view, animates it
 * and hides it again. The presenters hide their views at the start, run the effect on request and
 * keep its task in _effect, which lets a release cancel it midway.
 */
#include "ui/hud/progress/boss_effects.h"

#include "app/sound/sound_utils.h"
#include "engine/core/waits.h"
#include "sound_names.h"
#include "ui/framework/effects/fade.h"

namespace lf {
namespace {

// The pattern of a warning band repeats at this distance.
constexpr float BandInterval = 455;
constexpr int BandLoops = 6;

}  // namespace

Task<> BossWarningView::ShowEffect(float duration) {
    // One pass of the bands is the unit of time: a duration of 3 makes each of the 6 loops last
    // 0.5 seconds, and each fade as long.
    const float loopSeconds = duration / BandLoops;
    // A loop travels exactly one pattern interval, so the jump back to 0 between loops cannot be
    // seen.
    const Motion scroll{.From = 0, .To = -BandInterval, .Duration = loopSeconds, .Loops = BandLoops};
    const auto moveBands = [this](float x) {
        _topBand.SetAnchoredPosition({x, 0});
        _bottomBand.SetAnchoredPosition({x, 0});
    };

    SoundUtils::TryPlaySfx(SoundNames::BossWarning);
    Show();
    // The fade-in ends with the first loop while the scroll runs on. The fade-out waits for both,
    // so a duration of 3 takes 3.5 seconds in all.
    co_await WhenAll(Tasks(Fade(_canvasGroup, 0, 1, loopSeconds), Animate(scroll, moveBands)));
    co_await Fade(_canvasGroup, 1, 0, loopSeconds);
    Hide();
}

void BossWarningPresenter::OnInitialize() {
    View().Hide();
    Listen<OnRequestShowBossWarning>(
        [this](const OnRequestShowBossWarning& request) { _effect = View().ShowEffect(request.Duration).Logged(); });
}

Task<> BossCrashView::ShowEffect(float duration) {
    // The last run left its pieces showing and the alpha at 0, so both are reset before the view
    // shows.
    for (Image* piece : _crashes) piece->Object().Hide();
    _canvasGroup.SetAlpha(1);
    SoundUtils::TryPlaySfx(SoundNames::BossSlam);
    Show();
    for (Image* piece : _crashes) {
        piece->Object().Show();
        co_await NextFrame();
    }
    co_await Fade(_canvasGroup, 1, 0, duration);
    Hide();
}

void BossCrashPresenter::OnInitialize() {
    View().Hide();
    Listen<OnRequestShowBossCrash>(
        [this](const OnRequestShowBossCrash& request) { _effect = View().ShowEffect(request.Duration).Logged(); });
}

}  // namespace lf
