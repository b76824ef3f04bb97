/*
 * Runs the page of event missions: progress, refreshes and presses reach it, and it updates cards,
 * dots and the receive-all button. Cards must be created before they are set up, since the dots
 * and updates find them by key. Both ways of claiming gather the added items in the shared
 * _tempItems, then redraw the cards before showing the claim.
 */
#include "ui/content/missions/event_mission_popup.h"

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr char EventDot[] = "mission_event";
constexpr char ReceiveAllDot[] = "mission_event_all";

}  // namespace

void EventMissionPopupPresenter::OnInitialize() {
    MissionList& missions = View().Missions;
    Listen<MissionSystem::OnMissionProgressChanged>([this](const MissionSystem::OnMissionProgressChanged& event) {
        // Progress of missions outside this list can come here too, and the null check passes over
        // them.
        if (MissionCard* card = View().Missions.GetCard(event.Key)) UpdateCard(event.Key, *card);
    });
    missions.CreateCards(EMissionClassification::Event);
    for (const auto& [key, card, type] : missions.GetCards()) SetupMissionCard(key, *card);

    CreateRedDot(View().ReceiveAllButton, ReceiveAllDot, EventDot);
    OnClick(View().ReceiveAllButton, [this] { TryAllClearMission(); });
    // A mission that starts over may have had its claim ready: without this, the receive-all button and its dot would
    // stay lit for it until the page is shown again.
    Observe(MissionSystem::Instance().OnRefreshed(), [this] { TryEnableReceiveAllButton(); });
    Observe(MissionSystem::Instance().OnRefreshed(), [this](int key) {
        // The refreshed mission's dot must follow its present tracker, so it is tied again, after
        // a wait that lets the refresh settle.
        if (View().Missions.GetCard(key)) Run(AfterRefreshSettles([this, key] { SetupRedDot(key); }));
    });
    OnShown([this] {
        for (const auto& [key, card, type] : View().Missions.GetCards()) UpdateCard(key, *card);
        TryEnableReceiveAllButton();
    });
    TryEnableReceiveAllButton();
}

// The listeners end with the presenter; the dots stop following the trackers here.
void EventMissionPopupPresenter::OnRelease() { _dotFollowers.clear(); }

void EventMissionPopupPresenter::SetupMissionCard(int key, MissionCard& card) {
    FillMissionCard(card, Row<MissionDataTable>(key));
    OnClick(card.ButtonReceive(), [this, key, &card] { TryMissionClear(key, card); });
    SetupRedDot(key);
    UpdateCard(key, card);
}

void EventMissionPopupPresenter::UpdateCard(int key, MissionCard& card) {
    card.ShowProgress(MissionSystem::Instance().GetChecker(key), Row<MissionDataTable>(key).Completion());
}

void EventMissionPopupPresenter::SetupRedDot(int key) {
    MissionCard* card = View().Missions.GetCard(key);
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    // Without a card or tracker the follower map stays untouched; otherwise the one entry for the
    // key is used again, however often the mission refreshes.
    if (!card || !checker) return;
    FollowGoalWithDot(_dotFollowers[key], *checker, fmt::format("{}_{:02}", EventDot, key), card->ButtonReceive(),
                      EventDot);
}

bool EventMissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = CanReceiveAny(View().Missions.GetCards());
    View().ReceiveAllButton.SetInteractable(canReceive);
    SetRedDot(ReceiveAllDot, canReceive);
    return canReceive;
}

void EventMissionPopupPresenter::TryMissionClear(int key, MissionCard& card) {
    // UpdateCard reads the row by key, so an unknown key leaves before the claim.
    if (!FindRow<MissionDataTable>(key)) return;
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    UpdateCard(key, card);
    ShowClaim(_tempItems);
    // Asked after the claim, so the button and its dot go out when this was the last reward
    // waiting.
    TryEnableReceiveAllButton();
}

void EventMissionPopupPresenter::TryAllClearMission() {
    const std::vector<MissionCardEntry> cards = View().Missions.GetCards();
    std::vector<ItemCounts> rewards;
    CollectAddedItems(_tempItems, [&] {
        for (const MissionCardEntry& entry : cards) ClaimAndKeepReward(rewards, entry.Key);
    });
    // With no reward claimed, no popup appears and the button keeps its state.
    if (rewards.empty()) return;

    for (const auto& [key, card, type] : cards) UpdateCard(key, *card);
    View().ReceiveAllButton.SetInteractable(false);
    SetRedDot(ReceiveAllDot, false);
    ShowEachClaim(_tempItems, std::move(rewards));
}

}  // namespace lf
