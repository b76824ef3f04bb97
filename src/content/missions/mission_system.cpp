#include "content/missions/mission_system.h"

#include <vector>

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

bool MissionSystem::CanReceive(int key) const {
    IReadonlyCompletionChecker* checker = GetChecker(key);
    return checker && checker->IsGoal().Value();
}

ItemCounts MissionSystem::TryClearMissionRepeat(int key) {
    if (!IsReaptable(Row<MissionDataTable>(key).MissionType)) return Pay(key, 1);

    IReadonlyCompletionChecker& checker = *GetChecker(key);
    const int times = checker.Goal() > 0 ? checker.Value() / checker.Goal() : 0;
    return times > 0 ? Pay(key, times) : ItemCounts{};
}

void MissionSystem::MissionRefresh() {
    _lastRefreshDate.Set(DateTime::Now());
    _dailyMissionClearedCount = 0;
    for (const auto& [key, row] : Table<MissionDataTable>().Fields) {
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

    DropOutdated(_eventId.Value() != CurrentEventId);
    _eventId.Set(CurrentEventId);

    for (const auto& [key, row] : Table<MissionDataTable>().Fields) {
        if (!CompletionCheckers.Contains(key)) {
            CreateChecker(key, row);
        } else if (const auto& checker = CompletionCheckers.At(key)) {
            OnCheckerCreated(*checker, key);
        } else {
            ++_dailyMissionClearedCount;
        }
    }
    Life().Run(Every(RefreshCheckSeconds, [this] { RefreshWhenDue(); }));
}

// What no longer fits the table starts over.
void MissionSystem::DropOutdated(bool isNewEvent) {
    std::vector<int> outdated;
    for (const auto& [key, checker] : CompletionCheckers) {
        const MissionDataField* row = FindRow<MissionDataTable>(key);
        const bool fits = row && (checker ? checker->Type == row->CompletionType : !IsReaptable(row->MissionType));
        if (!fits || (isNewEvent && row->MissionType == EMissionClassification::Event)) outdated.push_back(key);
    }
    for (int key : outdated) CompletionCheckers.Remove(key);
}

void MissionSystem::StartObserving() {
    _onLoadCompleted.Dispose();
    for (const auto& [key, checker] : CompletionCheckers) {
        if (!checker) continue;
        checker->Initialize(Row<MissionDataTable>(key), checker->RealValue());
        checker->StartObserve();
    }
}

void MissionSystem::RefreshWhenDue() {
    const DateTime now = DateTime::Now();
    if (_lastRefreshDate.Value().Date() < now.Date() && now.Hour() >= RefreshHour) MissionRefresh();
}

void MissionSystem::Restart(int key) {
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
    const ItemCounts reward{{row.RewardGoodsItemID01, BigWrapper(row.RewardGoodsItemCount01) * times}};
    TriggerEvent(OnMissionCleared{key});
    TriggerEvent(inventory_events::OnRequestAddItem{reward, RewardSource});
    return reward;
}

}  // namespace lf
