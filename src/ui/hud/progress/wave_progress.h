#pragma once

#include "contracts/dungeon_events.h"
#include "contracts/wave_events.h"
#include "foundation/cooldown_timer.h"
#include "ui/framework/screen.h"

namespace lf {

class WaveProgressView : public BaseView {
public:
    LocalizationTextHelper& Place = FindText("Text_Place");
    LocalizationTextHelper& TimeLeft = FindText("Text_Time");
    LocalizationTextHelper& Kills = FindText("Text_Kills");
    // What waits at the end of the bar.
    Image& Goal = Find<Image>("Goal");

    void SetProgress(float value, float goal);
    // The same, with a marker between each wave and the next.
    void SetWave(int wave, int waveCount);

private:
    Slider& _bar = Find<Slider>("Slider_Waves");
    ElementPool<RectTransform> _wavePoints{Find<RectTransform>("WavePoint")};
};

// Where the hero is, how far the run has come and how long it may still take.
class WaveProgressPresenter : public Presenter<WaveProgressView> {
    void OnInitialize() override;
    void OnWaveChanged(const wave_events::OnWaveChanged& wave);
    void OnDungeonWaveSet(const dungeon_events::OnDungeonWaveSet& wave);
    void OnDungeonProgress(const dungeon_events::OnDungeonProgress& progress);
    void ShowDungeon();
    void ShowTimer(IReadonlyCooldownTimer& timer);
    void ShowTimeLeft();

    IReadonlyCooldownTimer* _timer = nullptr;
    int _shownSeconds = -1;
};

}  // namespace lf
