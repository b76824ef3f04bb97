#pragma once

#include "contracts/ads_events.h"
#include "engine/canvas/slider.h"
#include "ui/framework/screens/presenter.h"

namespace lf {

// The full-screen card that stands in for a rewarded video.
class AdCardView : public BaseView {
public:
    Button& CloseButton = Find<Button>("Button_Close");
    Slider& Progress = Find<Slider>("Progress");
    LocalizationTextHelper& Countdown = FindText("Progress/Text");
};

// Plays the card for a few seconds while the game stands still. The requester hears true when it has run to its end,
// and false when it was closed early or could not be played.
class AdCardPresenter : public Presenter<AdCardView> {
public:
    static constexpr float Seconds = 5;

private:
    void OnInitialize() override;
    void OnRelease() override { Answer(); }
    void Show(const ads_events::OnRequestShowAdCard& request);
    Task<> Play();
    void Answer();

    std::function<void(bool)> _onClosed;
    bool _wasWatched = false;
    Task<> _playback;
};

}  // namespace lf
