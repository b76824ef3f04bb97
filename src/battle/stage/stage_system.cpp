/*
 * Runs each stage through loading, fighting and its end, with _phase deciding what a new request
 * may do. Launch settles the choice and starts Progress, which loads the monsters, resets the
 * waves and waits in Fight for a result. Events from the waves and the hero only raise flags,
 * which Fight reads once per frame. EndStage then either leaves the system at rest or runs
 * MoveOnAfterClear, which launches the next stage behind the fader. A request made during a fight
 * or a clear waits in _requested until the phase lets Launch take it.
 */
#include "battle/stage/stage_system.h"

#include <algorithm>

#include "battle/battle_reports.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/wave_system.h"
#include "contracts/game_events.h"
#include "contracts/hud_events.h"
#include "contracts/presenter_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "engine/canvas/screen_fader.h"

namespace lf {
namespace {

bool HasStage(int key) { return FindRow<StageDataTable>(key) != nullptr; }

int HighestStage() { return std::ranges::max(Table<StageDataTable>().Fields | std::views::keys); }

}  // namespace

void StageSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen<SaveManager::OnLoaded>([this] {
        Life().Add(SaveUtils::GetOrSetAndObserve(CurrentStageKey, save_keys::CurrentStage));
        Life().Add(SaveUtils::GetOrSetAndObserve(IsRepeatMode, save_keys::IsRepeatMode));
    });
    scope.Listen<presenter_events::OnAfterPresenterInitialized>([this] {
        if (IsRepeatMode.Value()) {
            StartRepeatAt(CurrentStageKey.Value());
        } else {
            StartAt(CurrentStageKey.Value());
        }
    });
    scope.Listen<WaveSystem::OnWaveChanged>([this](const WaveSystem::OnWaveChanged& wave) {
        if (wave.IsLastWave) _stageTimer.ClearTime();  // The boss always gets the full time.
    });
    // Or-ed in, so that the end of an ordinary wave cannot wipe out a boss wave's end that Fight
    // has not read yet.
    scope.Listen<WaveSystem::OnWaveEnded>([this](const WaveSystem::OnWaveEnded& wave) { _isWaveEnded |= wave.IsBoss; });
    scope.Listen<game_events::OnCharacterDeath>([this] { _isDead = true; });
}

void StageSystem::Update() {
    // Picks up the request left by StopAndStart once the fight has ended as a forced quit. After a
    // plain Stop there is no request, and the system rests.
    if (_phase == EPhase::Stopped && _requested) Launch(*_requested);
}

const StageDataField& StageSystem::CurrentStageRecord() const { return Row<StageDataTable>(CurrentStageKey.Value()); }

void StageSystem::SetStageClearVfx(int duration, float fadeDuration) {
    _stageClearPopupDuration = duration;
    _fadeDuration = fadeDuration;
}

IOption<int> StageSystem::FindRepeatStage(IOption<int> pivot) const {
    const auto& rewards = StageRewardSystem::Instance();
    int key = pivot.value_or(rewards.BestStage().Value());
    while (!IsRepeatStage(key)) {
        key = StageRewardSystem::CalculateToPreviousStage(key);
        if (!FindRow<StageRewardDataTable>(key)) return std::nullopt;
    }
    // A repeatable stage may lie too far back. With the best stage in chapter 8 and a pivot in
    // chapter 1, this climbs to the first repeatable stage of chapter 3. It can also end on the
    // challenge stage, which may be entered without being repeatable.
    while (!rewards.CanEnterStage(key)) {
        key = StageRewardSystem::CalculateToNextStage(key);
        if (!FindRow<StageRewardDataTable>(key)) return std::nullopt;
    }
    return key;
}

int StageSystem::FindChallengeStage() const { return StageRewardSystem::Instance().ChallengeStage(); }

bool StageSystem::IsRepeatStage(int stageKey) const { return StageRewardSystem::IsRepeatStage(stageKey); }

StageSystem::StageChoice StageSystem::RepeatOrChallenge(IOption<int> pivot) const {
    if (const auto repeatable = FindRepeatStage(pivot)) return {*repeatable, true};
    const int challenge = FindChallengeStage();
    // Once the last stage has been cleared the challenge key has no row, so the highest stage in
    // the table is played instead.
    return {HasStage(challenge) ? challenge : HighestStage(), false};
}

StageSystem::StageChoice StageSystem::ChoiceAfterClear() const {
    // This key may have no row after the last stage; Launch then falls back to RepeatOrChallenge.
    if (!IsRepeatMode.Value()) return {FindChallengeStage(), false};
    if (IsRepeatStage(CurrentStageKey.Value())) return {CurrentStageKey.Value(), true};
    return RepeatOrChallenge({});
}

void StageSystem::StopAndStart(StageChoice choice) {
    _requested = choice;
    Stop();
    // While loading there is no fight to wait for, so the new choice replaces the load at once. In
    // the other phases the request stays until Update or the next Launch takes it.
    if (_phase == EPhase::Loading) Launch(choice);
}

void StageSystem::Launch(StageChoice choice) {
    if (_phase == EPhase::Fighting || _phase == EPhase::Clearing) return StopAndStart(choice);

    // A waiting request beats the caller's choice: a stage asked for during the clear popup
    // replaces the one ChoiceAfterClear picked. Taking it also empties _requested, so Update does
    // not launch it again.
    choice = std::exchange(_requested, std::nullopt).value_or(choice);
    if (!HasStage(choice.Key)) choice = RepeatOrChallenge({});
    _phase = EPhase::Loading;
    CurrentStageKey.Set(choice.Key);
    IsRepeatMode.Set(choice.IsRepeat);
    battle_reports::StageStarted(CurrentStageRecord());
    _progress = Progress().Logged();
}

Task<> StageSystem::LoadMonsterResources() {
    const StageDataField& stage = CurrentStageRecord();
    return SpawnerSystem::Instance().LoadMonsters({stage.MobID01, stage.MobID02, stage.BossMobID});
}

void StageSystem::ResetWave() {
    const StageDataField& stage = CurrentStageRecord();
    WaveSystem::Instance().ResetWave({
        .MobsPerWave = {{stage.MobID01, stage.MobCount01}, {stage.MobID02, stage.MobCount02}},
        .BossDataKey = stage.BossMobID,
        .WaveCount = stage.WaveCount,
    });
}

Task<> StageSystem::Progress() {
    co_await LoadMonsterResources();

    _phase = EPhase::Fighting;
    // Cleared after loading, so that nothing raised earlier ends this fight, and before the event
    // below, so that a Stop made by one of its listeners still counts.
    _isWaveEnded = _shouldStop = _isDead = false;
    TriggerEvent(OnStageChanged{CurrentStageKey.Value()});
    _stageTimer.SetDuration(static_cast<float>(CurrentStageRecord().ClearTime));
    ResetWave();
    _stageTimer.Start();

    EndStage(co_await Fight());
}

// Looks late in the frame, so that a boss who falls in the frame in which the time runs out still counts.
Task<EStageEndType> StageSystem::Fight() {
    bool isTimedOut = _stageTimer.IsStopped();
    while (true) {
        // This reading comes from the pass before. If the timer runs out in frame 10, that frame's
        // pass still checks the wave first, and frame 11 ends the fight as TimeOver even if the
        // boss falls in it. The order of the checks below also makes a clear win over a death in
        // the same frame.
        if (isTimedOut) co_return EStageEndType::TimeOver;
        if (_isWaveEnded) co_return EStageEndType::Clear;
        if (_isDead) co_return EStageEndType::PlayerDead;
        if (_shouldStop) co_return EStageEndType::ForceQuit;
        isTimedOut = _stageTimer.IsStopped();
        co_await NextStep(EFrameStep::LateUpdate);
    }
}

void StageSystem::EndStage(EStageEndType endType) {
    _stageTimer.Stop();
    const int key = CurrentStageKey.Value();
    if (endType == EStageEndType::Clear) {
        _phase = EPhase::Clearing;
        // Runs apart from _progress, because it calls Launch, which assigns a new _progress, and
        // still has the fade-out to do afterwards.
        Life().Run(MoveOnAfterClear());
        // The first-clear flag is worked out before the event goes out, since StageRewardSystem
        // raises the best stage when it handles it.
        TriggerEvent(OnStageEnded{endType, key, !StageRewardSystem::Instance().WasClearedStage(key)});
    } else {
        _phase = endType == EStageEndType::ForceQuit ? EPhase::Stopped : EPhase::Waiting;
        TriggerEvent(OnStageEnded{endType, key, false});
        SpawnerSystem::Instance().DisposeAll();
    }
}

Task<> StageSystem::MoveOnAfterClear() {
    co_await Delay(_stageClearPopupDuration);
    const double fade = FadeDuration() / 1000.0;
    ScreenFader::FadeIn(hud_events::StageFaderId, _fadeDuration, EEase::InCubic);
    co_await Delay(fade);

    SpawnerSystem::Instance().DisposeAll();
    // Must come before Launch, which during Clearing would only store the choice as a request and
    // start nothing. With a wait of 2 seconds and fades of 0.5, this is reached at 2.5 seconds and
    // the fade-out begins at 3.
    _phase = EPhase::Stopped;
    Launch(ChoiceAfterClear());

    co_await Delay(fade);
    ScreenFader::FadeOut(hud_events::StageFaderId, _fadeDuration, EEase::InCubic);
    co_await Delay(fade);
}

}  // namespace lf
