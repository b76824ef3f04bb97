#pragma once

#include "content/completion/base_completable_system.h"
#include "foundation/result.h"

namespace lf {

// The stage milestones, each of which pays once. Only the claims are saved: the trackers read the best stage.
class RankingStageRewardSystem : public BaseCompletableSystem<RankingStageRewardSystem> {
public:
    struct OnStageProgressChanged {
        int Key = 0;
        int CurrentValue = 0;
        int GoalValue = 0;
    };
    struct OnStageCleared {
        int Key = 0;
    };

    bool IsEndMission(int key) const { return !GetChecker(key); }
    bool CanReceiveAny() const;
    // Grants the reward and shows it.
    bool TryClearMission(int key) override;

private:
    void Awake() override;
    void OnCheckerCreated(CompletionChecker& checker, int key) override;

    void Restore();

    ReactiveMap<int, Unit> _clearedKeyForSave;
    Subscription _onLoaded;
};

}  // namespace lf
