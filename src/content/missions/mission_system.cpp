/*
 * Runs daily, event and repeat missions on one map of trackers, where an empty entry marks a
 * claimed daily or event mission. Loading drops entries that no longer fit the table, rebuilds the
 * daily count and starts a check that runs every second for the morning refresh. Both ways to
 * claim go through Pay, which returns the reward and leaves showing it to the caller.
 */
#include "content/missions/mission_system.h"

#include "content/completion/stored_rows.h"
#include "contracts/inventory_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr double RefreshCheckSeconds = 1;
constexpr char RewardSource[] = "missionReward";

}  // namespace

ItemCounts MissionSystem::TryClearMissionRepeat(int key) {
    if (!IsReaptable(Row<MissionDataTable>(key).MissionType)) return Pay(key, 1);

    // A repeat mission has a tracker at all times: Pay does not mark it claimed, and Fits rejects
    // an empty entry for it.
    IReadonlyCompletionChecker& checker = *GetChecker(key);
    // Whole goals only: a value of 25 with a goal of 10 pays 2 times. A goal of 0 pays nothing and
    // avoids the division.
    const int times = checker.Goal() > 0 ? checker.Value() / checker.Goal() : 0;
    return times > 0 ? Pay(key, times) : ItemCounts{};
}

void MissionSystem::MissionRefresh() {
    _lastRefreshDate.Set(DateTime::Now());
    _dailyMissionClearedCount = 0;
    for (const auto& [key, row] : MissionTable().Fields) {
        if (!IsReaptable(row.MissionType)) Restart(key);
    }
}

void MissionSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { StartObserving(); });
}

void MissionSystem::OnCheckerCreated(CompletionChecker& checker, int key) {
    checker.AddOnValueChanged([this, key](int value, int goal, bool) {
        TriggerEvent(OnMissionProgressChanged{key, value, goal});
        SaveUtils::CallSaveFlag(CompletionCheckers);
    });
}

void MissionSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::GetOrSetAndObserve(_lastRefreshDate, save_keys::MissionLastRefreshDate));
    Life().Add(SaveUtils::GetOrSetAndObserve(_eventId, save_keys::MissionEventId));
    Life().Add(SaveUtils::OverwriteAndObserveRef(CompletionCheckers, save_keys::MissionCurrentValues));

    // Fits compares the stored event id with the current one, so this must run before the id is
    // overwritten below.
    DropOutdated(CompletionCheckers, [this](int key, const auto& checker) { return !Fits(key, checker.get()); });
    _eventId.Set(CurrentEventId);

    for (const auto& [key, row] : MissionTable().Fields) {
        RestoreChecker(key, row);
        // The count is not saved; it is rebuilt from the empty entries.
        if (!GetChecker(key)) ++_dailyMissionClearedCount;
    }
    Life().Run(Every(RefreshCheckSeconds, [this] { RefreshWhenDue(); }));
}

// Whether a stored entry still belongs to its row. One that does not starts over.
bool MissionSystem::Fits(int key, IReadonlyCompletionChecker* stored) const {
    const MissionDataField* row = FindRow<MissionDataTable>(key);
    if (!row || (row->MissionType == EMissionClassification::Event && _eventId.Value() != CurrentEventId)) return false;
    // An empty entry stands for a claim, which only daily and event missions can have.
    return stored ? stored->Type == row->CompletionType : !IsReaptable(row->MissionType);
}

void MissionSystem::StartObserving() {
    _onLoadCompleted.Dispose();
    for (const auto& [key, row] : MissionTable().Fields) StartChecker(key, row);
}

void MissionSystem::RefreshWhenDue() {
    const DateTime now = DateTime::Now();
    // After a refresh on Monday, Tuesday 05:59 is too early and Tuesday 06:00 is due.
    // MissionRefresh stores the new date, so the check a second later fails, and several missed
    // days lead to one refresh.
    if (_lastRefreshDate.Value().Date() < now.Date() && now.Hour() >= RefreshHour) MissionRefresh();
}

void MissionSystem::Restart(int key) {
    // The entry is empty if the mission was claimed.
    if (const auto old = CompletionCheckers.At(key)) old->Dispose();
    CreateChecker(key, Row<MissionDataTable>(key)).StartObserve();  // which announces its progress
    _onRefreshed.Emit(key);
}

ItemCounts MissionSystem::Pay(int key, int times) {
    const MissionDataField& row = Row<MissionDataTable>(key);
    if (!TryDone(key, times)) return {};

    if (!IsReaptable(row.MissionType)) {
        MarkClaimed(key);
        TriggerEvent(OnDailyCountChanged{++_dailyMissionClearedCount});
    }
    // The count is widened before it is multiplied, so a large number of repeats does not overflow
    // an int.
    const ItemCounts reward{{row.RewardGoodsItemID01, BigWrapper(row.RewardGoodsItemCount01) * times}};
    TriggerEvent(OnMissionCleared{key});
    TriggerEvent(inventory_events::OnRequestAddItem{reward, RewardSource});
    return reward;
}

}  // namespace lf
