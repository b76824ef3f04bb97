#pragma once

#include "content/completion/base_completable_system.h"
#include "contracts/item_counts.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/core/date_time.h"

namespace lf {

// Runs the mission table. Daily and event missions pay once and start over at 06:00 local time; repeat missions keep
// their progress and pay for every whole goal.
class MissionSystem : public BaseCompletableSystem<MissionSystem> {
public:
    // The missions of each kind have consecutive keys from these.
    static constexpr int FirstDailyKey = 1;
    static constexpr int FirstRepeatKey = 100;
    static constexpr int FirstEventKey = 200;
    // Raise it with a new set of event missions: the progress of an earlier event is dropped.
    static constexpr int CurrentEventId = 3001;
    static constexpr int RefreshHour = 6;

    struct OnMissionProgressChanged {
        int Key = 0;
        int CurrentValue = 0;
        int GoalValue = 0;
    };
    struct OnMissionCleared {
        int Key = 0;
    };
    // Raised by claims only, not by the load or the daily refresh.
    struct OnDailyCountChanged {
        int Count = 0;
    };

    static const MissionDataTable& MissionTable() { return Table<MissionDataTable>(); }

    // The daily and event missions claimed since the last refresh.
    int DailyMissionClearedCount() const { return _dailyMissionClearedCount; }
    // The key of each mission whose tracker has been replaced.
    const Signal<int>& OnRefreshed() const { return _onRefreshed; }

    // Claims as often as the progress allows. Gives what was granted, which is nothing below the goal.
    ItemCounts TryClearMissionRepeat(int key);
    bool TryClearMission(int key) override { return !Pay(key, 1).empty(); }

    void MissionRefresh();
    // Starts one mission over, and leaves the daily count alone.
    static void MissionRefreshConsole(int key) { Instance().Restart(key); }

private:
    void Awake() override;
    void OnCheckerCreated(CompletionChecker& checker, int key) override;

    void Restore();
    bool Fits(int key, IReadonlyCompletionChecker* stored) const;
    void StartObserving();
    void RefreshWhenDue();
    void Restart(int key);
    ItemCounts Pay(int key, int times);

    int _dailyMissionClearedCount = 0;
    Reactive<DateTime> _lastRefreshDate;
    Reactive<int> _eventId{CurrentEventId};
    Signal<int> _onRefreshed;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
