/*
 * Shows three timed messages about stages: a banner on entering, a popup on clearing and a popup
 * with rewards on a first clear. Each runs as a coroutine that fills its view, waits and hides it.
 * The two popups drop a request that comes while they show. The reward popup fills pooled slots in
 * order, with _pivot counting those in use, and hiding it empties them for the next showing.
 */
#include "ui/hud/results/stage_banners.h"

#include "app/sound/sound_type.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/stage_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/core/waits.h"
#include "ui/framework/effects/fade.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

constexpr float BannerFadeSeconds = 1;
constexpr float BannerHoldSeconds = 2;

}  // namespace

void StageEnterPresenter::OnInitialize() {
    View().Hide();
    // Keeping the task in _banner holds on to the running announcement.
    Listen<stage_events::OnStageChanged>(
        [this](const stage_events::OnStageChanged& stage) { _banner = Announce(stage.StageKey).Logged(); });
}

Task<> StageEnterPresenter::Announce(int stageKey) {
    const auto& stage = Row<StageDataTable>(stageKey);
    View().StageName.SetLocalizeID(hud_texts::StageName, stage.Chapter, stage.StageNo);
    View().ChapterName.SetLocalizeID(stage.ChapterName);

    SoundTypeUtils::TryPlay(ESoundType::StageEnter);
    View().Show();
    // The banner is in sight for 4 seconds: 1 fading in, 2 held and 1 fading out.
    co_await Fade(View().Group, 0, 1, BannerFadeSeconds);
    co_await Delay(BannerHoldSeconds);
    co_await Fade(View().Group, 1, 0, BannerFadeSeconds);
    View().Hide();
}

void StageClearPopupPresenter::OnInitialize() {
    Listen<OnRequestShowStageClearPopup>([this](const OnRequestShowStageClearPopup& request) {
        // Wrapped as a request with an empty callback, so that one Present serves both events.
        Run(Present({.Duration = request.Duration, .Title = request.Title}));
    });
    Listen<OnRequestShowStageClearPopupWithCallBack>(
        [this](const OnRequestShowStageClearPopupWithCallBack& request) { Run(Present(request)); });
}

// The request is taken by value because the coroutine reads it again after the delay, when the
// event that carried it may be gone.
Task<> StageClearPopupPresenter::Present(OnRequestShowStageClearPopupWithCallBack request) {
    // A dropped request never runs its callback either.
    if (View().IsShow()) co_return;
    View().Title.SetText(request.Title);
    View().Show();
    co_await Delay(request.Duration);
    // Runs before the hide, so the popup still counts as showing during the callback.
    if (request.CallBack) request.CallBack();
    View().Hide();
}

void StageFirstClearPopupPresenter::OnInitialize() {
    View().SlotPool.Reserve(StageFirstClearPopupView::SlotCount);
    View().SlotPool.PrepareInSpareTime();
    // Ties the reset to hiding itself, so it also happens when the popup is closed before its time
    // is up.
    Observe(View().OnHideEvent, [this] { Clear(); });
    Listen<OnRequestShowStageFirstClearPopup>(
        [this](const OnRequestShowStageFirstClearPopup& request) { Run(Present(request)); });
}

void StageFirstClearPopupPresenter::Clear() {
    _pivot = 0;
    // Visits only the slots made so far; reserved ones that were never needed have nothing to
    // hide.
    for (DrawingItemSlot* slot : View().SlotPool.Made()) {
        if (slot->Object().IsActive()) slot->Object().Hide();
    }
}

Task<> StageFirstClearPopupPresenter::Present(OnRequestShowStageFirstClearPopup request) {
    // A second run would go on from the _pivot of the first and mix the rewards of both.
    if (View().IsShow()) co_return;
    SoundTypeUtils::TryPlay(ESoundType::StageClear);
    View().Show();
    for (const auto& [key, count] : request.RewardItems) {
        // Skipped before a slot is taken, so an unknown item leaves no gap: of three rewards with
        // the second unknown, the first two slots are filled.
        if (!FindRow<ItemDataTable>(key)) continue;
        // The first rewards that fit.
        if (_pivot == StageFirstClearPopupView::SlotCount) break;
        DrawingItemSlot& slot = GetSlot();
        slot.Configure(key, count);
        slot.Object().Show();
        Next();
    }
    co_await Delay(request.Duration);
    // The field is cleared while the popup still shows, and the hide that follows resets the slots
    // through Clear.
    SpawnerSystem::Instance().DisposeAll();
    View().Hide();
}

}  // namespace lf
