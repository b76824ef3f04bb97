#pragma once

#include "contracts/progress_events.h"
#include "contracts/stage_events.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// Keeps the highest stage ever cleared, pays for every clear, and says which stages the player may enter.
class StageRewardSystem : public Singleton<StageRewardSystem> {
public:
    using OnBestStageChanged = progress_events::OnBestStageChanged;

    // 0 until a stage has been cleared.
    const Reactive<int>& BestStage() const { return _bestStage; }
    // For the console: it may also lower it.
    void SetBestStage(int key) { _bestStage.Set(key); }

    // Both cross chapters: 150 is followed by 201.
    static int CalculateToNextStage(int key);
    static int CalculateToPreviousStage(int key);
    static bool IsRepeatStage(int key);

    // The stage after the best one. It has no row once the last stage has been cleared.
    int ChallengeStage() const;
    bool CanChallengeStage(int key) const { return key == ChallengeStage(); }
    bool WasClearedStage(int key) const { return key <= _bestStage.Value(); }
    // Only as far back as five chapters before the best stage's.
    bool CanRepeatStage(int key) const;
    bool CanEnterStage(int key) const;

private:
    void OnEnable() override;
    void BindSave();
    void PayForClear(int key);

    Reactive<int> _bestStage{0};
};

}  // namespace lf
