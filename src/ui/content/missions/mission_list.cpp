/*
 * Builds the cards of one kind of mission and keeps the red dots in step with the missions'
 * trackers. CreateCards reads the mission table into `_keys` and makes one card per key, so that
 * place i in `_keys` and in `_missionCards` belongs to the same mission. GetCards and GetCard both
 * rely on that pairing.
 */
#include "ui/content/missions/mission_list.h"

#include <algorithm>

#include "data/tables/database_manager.h"
#include "engine/canvas/elements.h"
#include "engine/core/waits.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf {
namespace {

// The daily refresh hands each mission a new tracker, which is in place after this.
constexpr int RefreshSettleFrames = 2;

}  // namespace

void FillMissionCard(MissionCard& card, const MissionDataField& row) {
    card.SetReward(row.RewardGoodsItemID01, row.RewardGoodsItemCount01);
    card.SetTitle(row.MissionName, row.Completion());
}

void FollowGoalWithDot(Scope& follower, IReadonlyCompletionChecker& checker, const std::string& name, Button& button,
                       std::string_view parentDot) {
    // Dropping the earlier observations first keeps a replaced tracker from still writing to this
    // dot, for example by putting it out when it is disposed later.
    follower.Clear();
    follower.Observe(checker.OnDisposed(), [name] { SetRedDot(name, false); });
    follower.Observe(checker.IsGoal(), [name](bool isGoal) { SetRedDot(name, isGoal); });
    if (!RedDotSystem::Instance().HasRedDot(name)) CreateRedDot(button, name, parentDot);
}

// `then` is taken by value, so that the coroutine holds it across the wait; a reference could
// outlive the caller's function object.
Task<> AfterRefreshSettles(std::function<void()> then) {
    co_await DelayFrames(RefreshSettleFrames);
    then();
}

void MissionList::CreateCards(EMissionClassification kind) {
    _kind = kind;
    _keys.clear();
    for (const auto& [key, mission] : Table<MissionDataTable>().Fields) {
        if (mission.MissionType == kind) _keys.push_back(key);
    }
    const int count = static_cast<int>(_keys.size());
    // The copies of an earlier call go, so that the list holds only the cards of this one.
    for (MissionCard* card : _missionCards) {
        if (card != &_template) card->Object().Destroy();
    }
    _missionCards.clear();
    // With no mission of the kind the template is hidden and the list stays empty. With three, the
    // template is the first card and the loop below makes two copies.
    _template.Object().SetActive(count > 0);
    if (count > 0) _missionCards.push_back(&_template);
    while (std::ssize(_missionCards) < count) _missionCards.push_back(&Clone(_template));
}

std::vector<MissionCardEntry> MissionList::GetCards() const {
    std::vector<MissionCardEntry> entries;
    entries.reserve(_keys.size());
    for (std::size_t i = 0; i < _keys.size(); ++i) entries.push_back({_keys[i], _missionCards[i], _kind});
    return entries;
}

MissionCard* MissionList::GetCard(int key) const {
    const auto place = std::ranges::find(_keys, key);
    return place == _keys.end() ? nullptr : _missionCards[static_cast<std::size_t>(place - _keys.begin())];
}

}  // namespace lf
