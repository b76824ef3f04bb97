#pragma once

#include <optional>

#include "contracts/stage_events.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"
#include "foundation/cooldown_timer.h"
#include "foundation/option.h"

namespace lf {

struct StageDataField;

// The spine of the idle game: fights one stage at a time under a timer, and after a clear picks and starts the next by
// itself. After a defeat it rests until the defeat popup starts it again. It exists only in the stage scene.
class StageSystem : public Singleton<StageSystem> {
public:
    using OnStageChanged = stage_events::OnStageChanged;
    using OnStageEnded = stage_events::OnStageEnded;

    // The stage being played, or about to be.
    Reactive<int> CurrentStageKey{MakeStageKey(1, 1)};
    // Read when a stage has been cleared: play it again, or go on to the first uncleared one.
    Reactive<bool> IsRepeatMode{false};

    const StageDataField& CurrentStageRecord() const;
    const CooldownTimer& StageTimer() const { return _stageTimer; }
    int StageClearPopupDuration() const { return _stageClearPopupDuration; }
    // In whole milliseconds.
    int FadeDuration() const { return static_cast<int>(_fadeDuration * 1000); }
    // The wait after a clear, in seconds, and the length of each fade that follows it.
    void SetStageClearVfx(int duration, float fadeDuration);

    // A key without a row starts StartRepeatOrChallenge instead.
    void StartAt(int stageKey) { Launch({stageKey, false}); }
    void StartRepeatAt(int stageKey) { Launch({stageKey, true}); }
    void StartRepeatOrChallenge(IOption<int> pivot = {}) { Launch(RepeatOrChallenge(pivot)); }

    void Stop() { _shouldStop = true; }
    // Ends the fight and starts the given stage. Asked after a clear or a defeat, it takes the place of the stage that
    // would have come next. Of several requests the latest wins.
    void StopAndStartAt(int stageKey) { StopAndStart({stageKey, false}); }
    void StopAndStartRepeatAt(int stageKey) { StopAndStart({stageKey, true}); }

    // The first stage that may be entered, from the nearest repeatable one at or before the pivot (or the best stage).
    IOption<int> FindRepeatStage(IOption<int> pivot = {}) const;
    int FindChallengeStage() const;
    bool IsRepeatStage(int stageKey) const;

    // Starts the current stage's waves over.
    void ResetWave();
    Task<> LoadMonsterResources();

private:
    struct StageChoice {
        int Key;
        bool IsRepeat;
    };
    // While Waiting (at first, and after a defeat) somebody else is going to start a stage; while Stopped nobody is.
    enum class EPhase { Waiting, Loading, Fighting, Clearing, Stopped };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    void Launch(StageChoice choice);
    void StopAndStart(StageChoice choice);
    StageChoice RepeatOrChallenge(IOption<int> pivot) const;
    StageChoice ChoiceAfterClear() const;
    Task<> Progress();
    Task<EStageEndType> Fight();
    void EndStage(EStageEndType endType);
    Task<> MoveOnAfterClear();

    int _stageClearPopupDuration = 2;
    float _fadeDuration = 0.5f;
    CooldownTimer _stageTimer;
    EPhase _phase = EPhase::Waiting;
    std::optional<StageChoice> _requested;
    bool _isWaveEnded = false;
    bool _shouldStop = false;
    bool _isDead = false;
    Task<> _progress;
};

}  // namespace lf
