#include "ui/content/missions/event_mission_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr char EventDot[] = "mission_event";
constexpr char ReceiveAllDot[] = "mission_event_all";

}  // namespace

void EventMissionPopupPresenter::OnInitialize() {
    MissionList& missions = View().Missions;
    Listen<MissionSystem::OnMissionProgressChanged>([this](const MissionSystem::OnMissionProgressChanged& event) {
        if (MissionCard* card = View().Missions.GetCard(event.Key)) UpdateCard(event.Key, *card);
    });
    missions.CreateCards(EMissionClassification::Event);
    for (const auto& [key, card, type] : missions.GetCards()) SetupMissionCard(key, *card);

    CreateRedDot(View().ReceiveAllButton, ReceiveAllDot, EventDot);
    OnClick(View().ReceiveAllButton, [this] { TryAllClearMission(); });
    Observe(MissionSystem::Instance().OnRefreshed(), [this] { TryEnableReceiveAllButton(); });
    _cardSteps.FollowRefreshedTrackers([this](int key) { return View().Missions.GetCard(key) != nullptr; });
    OnShown([this] {
        _cardSteps.UpdateCards(View().Missions.GetCards());
        TryEnableReceiveAllButton();
    });
    TryEnableReceiveAllButton();
}

void EventMissionPopupPresenter::OnRelease() {
    _cardSteps.End();
    _dotFollowers.clear();
}

void EventMissionPopupPresenter::SetupMissionCard(int key, MissionCard& card) {
    _cardSteps.SetupMissionCard({key, &card, EMissionClassification::Event},
                                [this, key, &card] { TryMissionClear(key, card); });
}

void EventMissionPopupPresenter::UpdateCard(int key, MissionCard& card) {
    ShowMissionProgress({key, &card, EMissionClassification::Event});
}

void EventMissionPopupPresenter::SetupRedDot(int key) {
    MissionCard* card = View().Missions.GetCard(key);
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    if (!card || !checker) return;
    FollowGoalWithDot(_dotFollowers[key], *checker, fmt::format("{}_{:02}", EventDot, key), card->ButtonReceive,
                      EventDot);
}

bool EventMissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = std::ranges::any_of(View().Missions.GetCards(), [](const MissionCardEntry& entry) {
        return MissionSystem::Instance().CanReceive(entry.Key);
    });
    View().ReceiveAllButton.SetInteractable(canReceive);
    SetRedDot(ReceiveAllDot, canReceive);
    return canReceive;
}

void EventMissionPopupPresenter::TryMissionClear(int key, MissionCard& card) {
    if (!FindRow<MissionDataTable>(key)) return;
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    UpdateCard(key, card);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _tempItems});
    _tempItems.clear();
    TryEnableReceiveAllButton();
}

void EventMissionPopupPresenter::TryAllClearMission() {
    std::vector<ItemCounts> rewards;
    CollectAddedItems(_tempItems, [&] {
        for (const MissionCardEntry& entry : View().Missions.GetCards()) {
            ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(entry.Key);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    });
    if (rewards.empty()) return;

    _cardSteps.UpdateCards(View().Missions.GetCards());
    View().ReceiveAllButton.SetInteractable(false);
    SetRedDot(ReceiveAllDot, false);
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    _tempItems.clear();
}

}  // namespace lf
