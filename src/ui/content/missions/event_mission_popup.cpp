#include "ui/content/missions/event_mission_popup.h"

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"

namespace lf {
namespace {

constexpr char EventDot[] = "mission_event";
constexpr char ReceiveAllDot[] = "mission_event_all";

}  // namespace

void EventMissionPopupPresenter::OnInitialize() {
    MissionList& missions = View().Missions;
    AddTo(missions.Bind(EMissionClassification::Event, EventDot), this);
    CreateRedDot(View().ReceiveAllButton, ReceiveAllDot, EventDot);

    OnClick(View().ReceiveAllButton, [this] { TryAllClearMission(); });
    Observe(missions.OnReceiveClicked, [this](int key) { TryMissionClear(key); });
    Observe(missions.OnShown, [this] { TryEnableReceiveAllButton(); });
    Observe(MissionSystem::Instance().OnRefreshed(), [this] { TryEnableReceiveAllButton(); });
    TryEnableReceiveAllButton();
}

bool EventMissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = View().Missions.CanReceiveAny();
    View().ReceiveAllButton.SetInteractable(canReceive);
    SetRedDot(ReceiveAllDot, canReceive);
    return canReceive;
}

void EventMissionPopupPresenter::TryMissionClear(int key) {
    if (!FindRow<MissionDataTable>(key)) return;
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    View().Missions.UpdateCard(key);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _tempItems});
    _tempItems.clear();
    TryEnableReceiveAllButton();
}

void EventMissionPopupPresenter::TryAllClearMission() {
    std::vector<ItemCounts> rewards;
    CollectAddedItems(_tempItems, [&] {
        for (int key : View().Missions.ClaimOrder()) {
            ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    });
    if (rewards.empty()) return;

    View().Missions.UpdateAllCards();
    View().ReceiveAllButton.SetInteractable(false);
    SetRedDot(ReceiveAllDot, false);
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    _tempItems.clear();
}

}  // namespace lf
