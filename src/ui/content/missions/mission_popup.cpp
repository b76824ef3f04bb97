#include "ui/content/missions/mission_popup.h"

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"

namespace lf {
namespace {

constexpr char DailyDot[] = "mission_daily";
constexpr char RepeatDot[] = "mission_repeat";

}  // namespace

std::vector<MissionCardEntry> MissionPopupView::GetCards() const {
    std::vector<MissionCardEntry> cards = GetNormalCards();
    std::ranges::copy(GetRepeatCards(), std::back_inserter(cards));
    return cards;
}

MissionCard* MissionPopupView::GetCard(int key, EMissionClassification type) const {
    return (type == EMissionClassification::Daily ? DailyMissions : RepeatMissions).GetCard(key);
}

MissionList& MissionPopupView::ShownList() const {
    const std::vector<MissionCardEntry> daily = GetNormalCards();
    const bool isDailyShown =
        daily.empty() ? DailyMissions.IsShow() : daily.front().Card->Object().IsActiveInHierarchy();
    return isDailyShown ? DailyMissions : RepeatMissions;
}

void MissionPopupPresenter::OnInitialize() {
    MissionPopupView& view = View();
    AddTo(view.DailyMissions.Bind(EMissionClassification::Daily, DailyDot), this);
    AddTo(view.RepeatMissions.Bind(EMissionClassification::Repeat, RepeatDot), this);

    for (MissionList* list : {&view.DailyMissions, &view.RepeatMissions}) {
        Observe(list->OnReceiveClicked, [this, type = list == &view.DailyMissions ? EMissionClassification::Daily
                                                                                  : EMissionClassification::Repeat](
                                            int key) { TryMissionClear(key, type); });
        Observe(list->OnShown, [this] { TryEnableReceiveAllButton(); });
    }
    OnClick(view.ReceiveAllButton, [this] { TryAllClearMission(); });
}

bool MissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = View().ShownList().CanReceiveAny();
    View().ReceiveAllButton.SetInteractable(canReceive);
    return canReceive;
}

void MissionPopupPresenter::TryMissionClear(int key, EMissionClassification type) {
    if (!FindRow<MissionDataTable>(key)) return;
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    (type == EMissionClassification::Daily ? View().DailyMissions : View().RepeatMissions).UpdateCard(key);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _tempItems});
    _tempItems.clear();
}

void MissionPopupPresenter::TryAllClearMission() {
    const MissionList& shown = View().ShownList();
    std::vector<ItemCounts> rewards;
    CollectAddedItems(_tempItems, [&] {
        for (int key : shown.ClaimOrder()) {
            ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    });
    if (rewards.empty()) return;

    View().DailyMissions.UpdateAllCards();
    View().RepeatMissions.UpdateAllCards();
    View().ReceiveAllButton.SetInteractable(false);
    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    _tempItems.clear();
}

}  // namespace lf
