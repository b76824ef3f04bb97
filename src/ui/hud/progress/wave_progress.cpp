/*
 * Shows the place, progress and remaining time of a stage or dungeon run. Wave events set the bar
 * with its markers, dungeon progress events set the bar alone, and each of them also picks the
 * timer to follow. That timer is then polled, and the time text changes only when its whole
 * seconds do.
 */
#include "ui/hud/progress/wave_progress.h"

#include <algorithm>

#include "battle/dungeon/dungeon_system.h"
#include "battle/stage/stage_system.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/core/waits.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

constexpr int MaxWavePoints = 15;
constexpr double TimerPollSeconds = 0.2;
constexpr std::string_view KillGoalPicture = "ui/swords";

}  // namespace

void WaveProgressView::SetProgress(float value, float goal) {
    _bar.SetMaxValue(goal);
    _bar.SetValue(value);
}

void WaveProgressView::SetWave(int wave, int waveCount) {
    SetProgress(static_cast<float>(wave), static_cast<float>(waveCount));
    Kills.Object().Hide();
    // There is one marker fewer than there are waves, at most MaxWavePoints. With 0 or 1 waves
    // there are none, and the division in the loop is never reached.
    _wavePoints.Resize(std::clamp(waveCount - 1, 0, MaxWavePoints));
    for (int i = 0; i < _wavePoints.Count(); ++i) {
        // Four waves put their three markers at 0.25, 0.5 and 0.75 of the bar, the values at which
        // waves 1, 2 and 3 stand.
        _wavePoints[i].PlaceInParent({static_cast<float>(i + 1) / static_cast<float>(waveCount), 0.5f});
    }
}

void WaveProgressPresenter::OnInitialize() {
    Listen(&WaveProgressPresenter::OnWaveChanged);
    Listen(&WaveProgressPresenter::OnDungeonWaveSet);
    Listen(&WaveProgressPresenter::OnDungeonProgress);
    // Polling five times a second keeps the text close to the timer without work in every frame.
    Run(Every(TimerPollSeconds, [this] { ShowTimeLeft(); }));
}

void WaveProgressPresenter::OnWaveChanged(const wave_events::OnWaveChanged& wave) {
    if (!StageSystem::HasInstance()) return;
    const StageDataField& stage = StageSystem::Instance().CurrentStageRecord();
    // The last wave is set to the full count, whatever its number, so the bar then stands at its
    // end.
    View().SetWave(wave.IsLastWave ? stage.WaveCount : wave.Number, stage.WaveCount);
    View().Place.SetLocalizeID(hud_texts::StageName, stage.Chapter, stage.StageNo);
    ShowTimer(StageSystem::Instance().StageTimer());
}

void WaveProgressPresenter::OnDungeonWaveSet(const dungeon_events::OnDungeonWaveSet& wave) {
    // The boss counts as one more wave: a WaveCount of 4 gives a bar of 5, with four markers and
    // the boss at 5.
    const int wavesWithBoss = DungeonSystem::Instance().CurrentDungeon().WaveCount + 1;
    View().SetWave(wave.IsBoss ? wavesWithBoss : wave.Number, wavesWithBoss);
    ShowDungeon();
}

void WaveProgressPresenter::OnDungeonProgress(const dungeon_events::OnDungeonProgress& progress) {
    View().SetProgress(progress.CurrentCount, progress.MinCount);
    ShowDungeon();

    const EDungeonType type = DungeonSystem::Instance().CurrentDungeon().Type;
    // Only these two dungeon types show a kill count and change the goal picture. For the others
    // the text is hidden.
    const bool countsKills = type == EDungeonType::Enchant || type == EDungeonType::Treasure;
    if (countsKills) {
        const int text = type == EDungeonType::Enchant ? hud_texts::EnchantKills : hud_texts::TreasureKills;
        View().Kills.SetLocalizeID(text, progress.CurrentCount, progress.MinCount);
        View().Goal.SetPicture(KillGoalPicture);
    }
    SetShow(View().Kills, countsKills);
}

void WaveProgressPresenter::ShowDungeon() {
    const DungeonDataField& dungeon = DungeonSystem::Instance().CurrentDungeon();
    View().Place.SetLocalizeID(dungeon.DungeonName, dungeon.Chapter);
    ShowTimer(DungeonSystem::Instance().Timer());
}

void WaveProgressPresenter::ShowTimer(IReadonlyCooldownTimer& timer) {
    // Kept by address, so the timer must outlive the polling or be replaced by a later event
    // before it goes.
    _timer = &timer;
    ShowTimeLeft();
}

void WaveProgressPresenter::ShowTimeLeft() {
    // Polling starts at initialization, before any event has named a timer.
    if (!_timer) return;
    const int seconds = static_cast<int>(_timer->CurrentTimeRemain());
    // The exchange stores the new seconds and yields the old ones. 59.9 and 59.2 both cut to 59,
    // so the text is set once for them. The initial -1 lets a first value of 0 through.
    if (std::exchange(_shownSeconds, seconds) != seconds) View().TimeLeft.SetLocalizeID(hud_texts::TimeLeft, seconds);
}

}  // namespace lf
