#include "ui/content/missions/mission_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "contracts/inventory_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/canvas/elements.h"
#include "engine/core/waits.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf {
namespace {

// The daily refresh hands each mission a new tracker; the dot follows it once it is in place.
constexpr int RefreshSettleFrames = 2;

}  // namespace

void CollectAddedItems(TempItems& into, const std::function<void()>& claim) {
    const Subscription collecting =
        EventBus::Listen<inventory_events::OnAddedItem>([&into](const inventory_events::OnAddedItem& event) {
            for (const auto& [key, amount] : event.DrawingItems) {
                const auto entry = std::ranges::find(into, key, &TempItems::value_type::first);
                if (entry == into.end()) {
                    into.emplace_back(key, amount.ToI32());
                } else {
                    entry->second += amount.ToI32();
                }
            }
        });
    claim();
}

Subscription MissionList::Bind(EMissionClassification kind, std::string parentDot) {
    _kind = kind;
    _parentDot = std::move(parentDot);

    for (const auto& [key, mission] : Table<MissionDataTable>().Fields) {
        if (mission.MissionType == kind) _keys.push_back(key);
    }
    CreateCards(static_cast<int>(_keys.size()));
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        const int key = _keys[i];
        const MissionDataField& mission = Row<MissionDataTable>(key);
        MissionCard& card = *_missionCards[i];
        card.SetTitle(mission.MissionName, mission.Completion());
        card.SetReward(mission.RewardGoodsItemID01, mission.RewardGoodsItemCount01);
        _bindings.Observe(card.ButtonReceive.Clicked, [this, key] { OnReceiveClicked.Emit(key); });
        SetupRedDot(key);
    }
    // The daily refresh announces the progress of each mission that it starts over.
    _bindings.Listen<MissionSystem::OnMissionProgressChanged>([this](const auto& event) { UpdateCard(event.Key); });
    _bindings.Listen<MissionSystem::OnMissionCleared>([this](const auto& event) { UpdateCard(event.Key); });
    _bindings.Observe(MissionSystem::Instance().OnRefreshed(), [this](int key) {
        if (GetCard(key)) _bindings.Run(SetupRedDotLater(key));
    });
    UpdateAllCards();

    return Subscription([self = Ref(*this)] {
        if (!self) return;
        self->_bindings.Clear();
        self->_dotFollowers.clear();
    });
}

std::vector<MissionCardEntry> MissionList::GetCards() const {
    std::vector<MissionCardEntry> entries;
    for (std::size_t i = 0; i < _keys.size(); ++i) entries.push_back({_keys[i], _missionCards[i], _kind});
    return entries;
}

MissionCard* MissionList::GetCard(int key) const {
    const auto place = std::ranges::find(_keys, key);
    return place == _keys.end() ? nullptr : _missionCards[static_cast<std::size_t>(place - _keys.begin())];
}

std::vector<int> MissionList::ClaimOrder() const {
    std::vector<int> first, last;
    for (int key : _keys) {
        const bool countsClaims = Row<MissionDataTable>(key).CompletionType == ECompletionType::CompleteDailyQuest;
        (countsClaims && _kind != EMissionClassification::Event ? last : first).push_back(key);
    }
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

bool MissionList::CanReceiveAny() const {
    return std::ranges::any_of(_keys, [](int key) { return MissionSystem::Instance().CanReceive(key); });
}

void MissionList::OnEnable() {
    UpdateAllCards();
    OnShown.Emit();
}

void MissionList::CreateCards(int count) {
    _missionCards.clear();
    _template.Object().SetActive(count > 0);
    if (count > 0) _missionCards.push_back(&_template);
    while (std::ssize(_missionCards) < count) _missionCards.push_back(&Clone(_template));
}

void MissionList::SetupRedDot(int key) {
    const MissionDataField& row = Row<MissionDataTable>(key);
    if (row.MissionType != _kind) throw std::invalid_argument(fmt::format("type: mission {} is not of this list", key));
    MissionCard* card = GetCard(key);
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    if (!card || !checker) return;

    const std::string name = DotName(key);
    Scope& follower = _dotFollowers[key];
    follower.Clear();
    follower.Observe(checker->OnDisposed(), [name] { SetRedDot(name, false); });
    follower.Observe(checker->IsGoal(), [name](bool isGoal) { SetRedDot(name, isGoal); });
    if (!RedDotSystem::Instance().HasRedDot(name)) CreateRedDot(card->ButtonReceive, name, _parentDot);
}

Task<> MissionList::SetupRedDotLater(int key) {
    co_await DelayFrames(RefreshSettleFrames);
    SetupRedDot(key);
}

void MissionList::UpdateCard(int key) {
    MissionCard* card = GetCard(key);
    // Kills come by the dozen, and a hidden list is brought up to date when it is shown.
    if (!card || !IsActiveAndEnabled()) return;
    card->ShowProgress(MissionSystem::Instance().GetChecker(key), Row<MissionDataTable>(key).Completion(),
                       IsReaptable(_kind));
}

void MissionList::UpdateAllCards() {
    for (int key : _keys) UpdateCard(key);
}

std::string MissionList::DotName(int key) const { return fmt::format("{}_{:02}", _parentDot, key); }

}  // namespace lf
