#include "ui/content/missions/mission_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf {

Subscription MissionList::Bind(EMissionClassification kind, std::string parentDot) {
    _kind = kind;
    _parentDot = std::move(parentDot);

    for (const auto& [key, mission] : Table<MissionDataTable>().Fields) {
        if (mission.MissionType != kind) continue;
        _keys.push_back(key);
        MissionCard& card = _cards.Take();
        card.SetTitle(mission.MissionName, mission.Completion());
        card.SetReward(mission.RewardGoodsItemID01, mission.RewardGoodsItemCount01);
        if (!RedDotSystem::Instance().HasRedDot(DotName(key)))
            CreateRedDot(card.ButtonReceive, DotName(key), _parentDot);
        _bindings.Observe(card.ButtonReceive.Clicked, [this, key] { Receive(key); });
    }
    // The daily refresh announces the progress of each mission that it starts over.
    _bindings.Listen<MissionSystem::OnMissionProgressChanged>([this](const auto& event) { Refresh(event.Key); });
    _bindings.Listen<MissionSystem::OnMissionCleared>([this](const auto& event) { Refresh(event.Key); });
    RefreshAll();

    return Subscription([self = Ref(*this)] {
        if (self) self->_bindings.Clear();
    });
}

bool MissionList::CanReceiveAny() const {
    return std::ranges::any_of(_keys, [](int key) { return MissionSystem::Instance().CanReceive(key); });
}

bool MissionList::ReceiveAll() {
    // A daily mission that counts claims goes last, so that those of this very tap count for it.
    std::vector<int> first, last;
    for (int key : _keys) {
        const bool countsClaims = Row<MissionDataTable>(key).CompletionType == ECompletionType::CompleteDailyQuest;
        (countsClaims && _kind != EMissionClassification::Event ? last : first).push_back(key);
    }
    first.insert(first.end(), last.begin(), last.end());

    std::vector<ItemCounts> rewards;
    for (int key : first) {
        ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
        if (!reward.empty()) rewards.push_back(std::move(reward));
    }
    if (rewards.empty()) return false;

    TriggerEvent(reward_events::OnRequestSplitShow{LthEntry::New(reward_events::RewardTitle), std::move(rewards)});
    return true;
}

void MissionList::OnEnable() {
    RefreshAll();
    OnShown.Emit();
}

void MissionList::Receive(int key) {
    const ItemCounts reward = MissionSystem::Instance().TryClearMissionRepeat(key);
    if (reward.empty()) return;

    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), reward});
    OnReceived.Emit();
}

void MissionList::Refresh(int key) {
    const auto place = std::ranges::find(_keys, key);
    if (place == _keys.end()) return;

    // Kills come by the dozen, and a hidden list needs only its dots.
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    SetRedDot(DotName(key), checker && checker->Value() >= checker->Goal());
    if (!IsActiveAndEnabled()) return;

    MissionCard& card = _cards[static_cast<int>(place - _keys.begin())];
    card.ShowProgress(checker, Row<MissionDataTable>(key).Completion(), IsReaptable(_kind));
}

void MissionList::RefreshAll() {
    for (int key : _keys) Refresh(key);
}

std::string MissionList::DotName(int key) const { return fmt::format("{}_{:02}", _parentDot, key); }

}  // namespace lf
