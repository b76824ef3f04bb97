/*
 * Runs a five-second card with game time stopped and gives each requester one answer. Closing
 * early, finishing and release all end in Answer, which restores time and calls the stored
 * callback.
 */
#include "ui/framework/overlays/ad_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "online/client_manager.h"

namespace lf {
namespace {

constexpr int CountdownText = 2050001;

}  // namespace

void AdCardPresenter::OnInitialize() {
    View().Hide();
    Listen(&AdCardPresenter::Show);
    OnClick(View().CloseButton, [this] { View().Hide(); });
    OnHidden([this] { Answer(); });
}

void AdCardPresenter::Show(const ads_events::OnRequestShowAdCard& request) {
    // A pending callback marks the card as busy: the newcomer hears false and the current card
    // plays on.
    if (_onClosed) return request.OnClosed(false);
    _onClosed = request.OnClosed;
    Time::SetTimeScale(0);
    View().Show();
    _playback = Play().Logged();
}

Task<> AdCardPresenter::Play() {
    // The real clock is needed, as the time scale is 0 here.
    for (float shown = 0; shown < Seconds; shown += Time::DeltaTime(EClock::Real)) {
        View().Progress.SetValue(shown / Seconds);
        View().Countdown.SetLocalizeID(CountdownText, static_cast<int>(std::ceil(Seconds - shown)));
        co_await NextFrame();
    }
    // Must precede Hide, which leads to Answer, where the flag is read.
    _wasWatched = true;
    View().Hide();
}

void AdCardPresenter::Answer() {
    const auto onClosed = std::exchange(_onClosed, nullptr);
    if (!onClosed) return;
    _playback = {};
    if (!ClientManager::Instance().IsPausedByOutage()) Time::SetTimeScale(1);
    onClosed(std::exchange(_wasWatched, false));
}

}  // namespace lf
