#include "ui/content/missions/event_mission_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr char EventDot[] = "mission_event";
constexpr char ReceiveAllDot[] = "mission_event_all";
// The daily refresh hands each mission a new tracker; the dot follows it once it is in place.
constexpr int RefreshSettleFrames = 2;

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
    Observe(MissionSystem::Instance().OnRefreshed(), [this](int key) {
        TryEnableReceiveAllButton();
        if (!View().Missions.GetCard(key)) return;
        Run([this, key]() -> Task<> {
            co_await DelayFrames(RefreshSettleFrames);
            SetupRedDot(key);
        });
    });
    OnShown([this] {
        for (const auto& [key, card, type] : View().Missions.GetCards()) UpdateCard(key, *card);
        TryEnableReceiveAllButton();
    });
    TryEnableReceiveAllButton();
}

void EventMissionPopupPresenter::OnRelease() { _dotFollowers.clear(); }

void EventMissionPopupPresenter::SetupMissionCard(int key, MissionCard& card) {
    FillMissionCard(card, Row<MissionDataTable>(key));
    OnClick(card.ButtonReceive, [this, key, &card] { TryMissionClear(key, card); });
    SetupRedDot(key);
    UpdateCard(key, card);
}

void EventMissionPopupPresenter::UpdateCard(int key, MissionCard& card) {
    card.ShowProgress(MissionSystem::Instance().GetChecker(key), Row<MissionDataTable>(key).Completion());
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

    for (const auto& [key, card, type] : View().Missions.GetCards()) UpdateCard(key, *card);
    View().ReceiveAllButton.SetInteractable(false);
    SetRedDot(ReceiveAllDot, false);
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    _tempItems.clear();
}

}  // namespace lf
