#pragma once

#include "content/completion/base_completable_system.h"

namespace lf {

// The guide quests: fixed lists of beginner tasks in groups, each group split into days. Each quest pays once, and a
// group pays bonuses for the number of its quests that have been claimed. No claim asks CanAccessOrder; callers do.
class GuideQuestSystem : public BaseCompletableSystem<GuideQuestSystem> {
public:
    // A group that has a tab. Its quests and its bonuses have consecutive keys.
    struct GroupKeys {
        int Group = 0;
        int StartKey = 0;
        int StartRewardKey = 0;
    };
    static constexpr GroupKeys Beginner{1, 1, 1};
    static constexpr GroupKeys Special{2, 201, 6};
    // What a tab has room for.
    static constexpr int DayCount = 7;
    static constexpr int BonusCount = 5;

    struct OnMissionProgressed {
        int Key = 0;
        int Current = 0;
        int Goal = 0;
    };
    struct OnMissionCleared {
        int Key = 0;
    };
    struct OnBonusCleared {
        int Key = 0;
    };

    // Day n opens on the player's n-th login day.
    bool CanAccessOrder(int order) const;
    int GetClearCount(int group) const;
    bool WasBonusRewardReceived(int key) const { return _bonusGettingFlag.At(key); }
    bool CanGetBonusRewards(int key) const;

    // These grant the rewards and show them.
    bool TryClearMission(int key) override;
    bool TryClearMissions(int group, int groupOrder);
    bool TryGetBonusRewards(int key);

private:
    void Awake() override;
    void OnCheckerCreated(CompletionChecker& checker, int key) override;

    void Restore();
    void StartObserving();

    ReactiveMap<int, bool> _bonusGettingFlag;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
