#include "ui/content/missions/mission_popup.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr char DailyDot[] = "mission_daily";
constexpr char RepeatDot[] = "mission_repeat";

bool IsListed(EMissionClassification type) {
    return type == EMissionClassification::Daily || type == EMissionClassification::Repeat;
}

}  // namespace

void MissionPopupView::Initialize() {
    BasePopupView::Initialize();
    DailyMissions.CreateCards(EMissionClassification::Daily);
    RepeatMissions.CreateCards(EMissionClassification::Repeat);
}

std::vector<MissionCardEntry> MissionPopupView::GetCards() const {
    std::vector<MissionCardEntry> cards = GetNormalCards();
    std::ranges::copy(GetRepeatCards(), std::back_inserter(cards));
    return cards;
}

MissionCard* MissionPopupView::GetCard(int key, EMissionClassification type) const {
    return (type == EMissionClassification::Daily ? DailyMissions : RepeatMissions).GetCard(key);
}

SceneObject& MissionPopupView::NormalShownMarker() const {
    const std::vector<MissionCardEntry> daily = GetNormalCards();
    return daily.empty() ? DailyMissions.Object() : daily.front().Card->Object();
}

void MissionPopupPresenter::OnInitialize() {
    MissionPopupView& view = View();
    Listen<MissionSystem::OnMissionProgressChanged>([this](const MissionSystem::OnMissionProgressChanged& event) {
        const EMissionClassification type = Row<MissionDataTable>(event.Key).MissionType;
        const std::vector<MissionCardEntry> cards = View().GetCards();
        const auto entry = std::ranges::find_if(
            cards, [&](const MissionCardEntry& each) { return each.Key == event.Key && each.Type == type; });
        if (entry != cards.end()) UpdateCard(entry->Key, *entry->Card, entry->Type);
    });

    for (const auto& [key, card, type] : view.GetCards()) SetupMissionCard(key, *card, type);
    OnClick(view.ReceiveAllButton, [this] { TryAllClearMission(); });
    _cardSteps.FollowRefreshedTrackers([](int key) { return IsListed(Row<MissionDataTable>(key).MissionType); });
    OnShown([this] {
        _cardSteps.UpdateCards(View().GetCards());
        TryEnableReceiveAllButton();
    });
    Observe(view.NormalShownMarker().OnActiveInHierarchyChanged, [this] { TryEnableReceiveAllButton(); });
}

void MissionPopupPresenter::OnRelease() {
    _cardSteps.End();
    _dotFollowers.clear();
}

void MissionPopupPresenter::SetupMissionCard(int key, MissionCard& card, EMissionClassification type) {
    _cardSteps.SetupMissionCard({key, &card, type}, [this, key, &card, type] { TryMissionClear(key, type, card); });
}

void MissionPopupPresenter::UpdateCard(int key, MissionCard& card, EMissionClassification type) {
    ShowMissionProgress({key, &card, type});
}

void MissionPopupPresenter::SetupRedDot(int key) {
    const EMissionClassification type = Row<MissionDataTable>(key).MissionType;
    MissionCard* card = View().GetCard(key, type);
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    if (!checker) return;
    if (!IsListed(type)) throw std::invalid_argument(fmt::format("type: mission {} is neither daily nor repeat", key));
    if (!card) return;

    const char* parent = type == EMissionClassification::Daily ? DailyDot : RepeatDot;
    FollowGoalWithDot(_dotFollowers[key], *checker, fmt::format("{}_{:02}", parent, key), card->ButtonReceive, parent);
}

bool MissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = std::ranges::any_of(View().GetShownCards(), [](const MissionCardEntry& entry) {
        return MissionSystem::Instance().CanReceive(entry.Key);
    });
    View().ReceiveAllButton.SetInteractable(canReceive);
    return canReceive;
}

void MissionPopupPresenter::TryMissionClear(int key, EMissionClassification type, MissionCard& card) {
    if (!FindRow<MissionDataTable>(key)) return;
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    UpdateCard(key, card, type);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _tempItems});
    _tempItems.clear();
}

void MissionPopupPresenter::TryAllClearMission() {
    std::vector<int> keys;
    for (const MissionCardEntry& entry : View().GetShownCards()) keys.push_back(entry.Key);
    std::vector<ItemCounts> rewards;
    // A mission that counts claims goes last, so that those of this very tap count for it.
    const auto claim = [&rewards, &keys](bool countsClaims) {
        for (int key : keys) {
            if ((Row<MissionDataTable>(key).CompletionType == ECompletionType::CompleteDailyQuest) != countsClaims) {
                continue;
            }
            ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    };
    CollectAddedItems(_tempItems, [&claim] {
        claim(false);
        claim(true);
    });
    if (rewards.empty()) return;

    _cardSteps.UpdateCards(View().GetCards());
    View().ReceiveAllButton.SetInteractable(false);
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    _tempItems.clear();
}

}  // namespace lf
