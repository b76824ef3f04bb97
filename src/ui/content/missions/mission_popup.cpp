/*
 * Shows the daily and the repeat missions and claims them one by one or all at once. The view
 * makes both lists of cards in Initialize; the presenter then fills and wires each card, redraws
 * it when its mission progresses, and hooks its dot to the new tracker after a refresh. A claim
 * gathers the granted items in `_tempItems`, which the popup helpers empty again. `_dotFollowers`
 * holds one scope per mission key, so that following a new tracker replaces the old one.
 */
#include "ui/content/missions/mission_popup.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "content/missions/mission_system.h"
#include "data/tables/database_manager.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

constexpr char DailyDot[] = "mission_daily";
constexpr char RepeatDot[] = "mission_repeat";

// The refresh signal can name missions of other kinds too, and SetupRedDot throws for those that
// have a tracker, so its listener filters with this first.
bool IsListed(EMissionClassification type) {
    return type == EMissionClassification::Daily || type == EMissionClassification::Repeat;
}

}  // namespace

void MissionPopupView::Initialize() {
    BasePopupView::Initialize();
    DailyMissions.CreateCards(EMissionClassification::Daily);
    RepeatMissions.CreateCards(EMissionClassification::Repeat);
}

std::vector<MissionPopupView::CardTriple> MissionPopupView::GetCards() const {
    std::vector<CardTriple> cards;
    for (const auto& list : {GetNormalCards(), GetRepeatCards()}) {
        // The tuple's reference binds to the card itself and not to the temporary list, so it
        // stays valid once the lists are gone.
        for (const auto& [key, card, type] : list) cards.emplace_back(key, *card, type);
    }
    return cards;
}

MissionCard* MissionPopupView::GetCard(int key, EMissionClassification type) const {
    // Every kind but Daily is looked up in the repeat list. A mission of a third kind has no key
    // there, which gives null.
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
        const std::vector<MissionPopupView::CardTriple> cards = View().GetCards();
        const auto triple = std::ranges::find_if(cards, [&](const MissionPopupView::CardTriple& each) {
            return std::get<int>(each) == event.Key && std::get<EMissionClassification>(each) == type;
        });
        // std::apply spreads the tuple into UpdateCard's key, card and kind. A mission without a
        // card in either list changes nothing.
        if (triple != cards.end()) std::apply(std::bind_front(&MissionPopupPresenter::UpdateCard, this), *triple);
    });

    EnumerableUtils::ForEach(view.GetCards(), std::bind_front(&MissionPopupPresenter::SetupMissionCard, this));
    OnClick(view.ReceiveAllButton, [this] { TryAllClearMission(); });
    Observe(MissionSystem::Instance().OnRefreshed(), [this](int key) {
        if (!IsListed(Row<MissionDataTable>(key).MissionType)) return;
        // Only the key is carried over the wait: SetupRedDot looks the tracker up when it runs,
        // and so finds the new one.
        Run(AfterRefreshSettles([this, key] { SetupRedDot(key); }));
    });
    OnShown([this] {
        EnumerableUtils::ForEach(View().GetCards(), std::bind_front(&MissionPopupPresenter::UpdateCard, this));
        TryEnableReceiveAllButton();
    });
    // Changing lists switches the marker on or off, and the button must then answer for the other
    // list, since GetShownCards goes by the same marker.
    Observe(view.NormalShownMarker().OnActiveInHierarchyChanged, [this] { TryEnableReceiveAllButton(); });
}

// The listeners end with the presenter; the dots stop following the trackers here.
void MissionPopupPresenter::OnRelease() { _dotFollowers.clear(); }

void MissionPopupPresenter::SetupMissionCard(int key, MissionCard& card, EMissionClassification type) {
    FillMissionCard(card, Row<MissionDataTable>(key));
    OnClick(card.ButtonReceive(), [this, key, &card, type] { TryMissionClear(key, type, card); });
    SetupRedDot(key);
    UpdateCard(key, card, type);
}

void MissionPopupPresenter::UpdateCard(int key, MissionCard& card, EMissionClassification type) {
    card.ShowProgress(MissionSystem::Instance().GetChecker(key), Row<MissionDataTable>(key).Completion(),
                      /*showsSurplus=*/type == EMissionClassification::Repeat);
}

void MissionPopupPresenter::SetupRedDot(int key) {
    const EMissionClassification type = Row<MissionDataTable>(key).MissionType;
    MissionCard* card = View().GetCard(key, type);
    IReadonlyCompletionChecker* checker = MissionSystem::Instance().GetChecker(key);
    // Without a tracker there is nothing to follow, and the scope of an earlier one is left as it
    // was. This test comes before the check of the kind, so a mission of another kind throws only
    // if it has a tracker.
    if (!checker) return;
    if (!IsListed(type)) throw std::invalid_argument(fmt::format("type: mission {} is neither daily nor repeat", key));
    if (!card) return;

    const char* parent = type == EMissionClassification::Daily ? DailyDot : RepeatDot;
    // The first call for a key makes its scope and later ones reuse it. The key is padded to two
    // digits: daily mission 7 gets the dot mission_daily_07, and mission 120 gets
    // mission_daily_120.
    FollowGoalWithDot(_dotFollowers[key], *checker, fmt::format("{}_{:02}", parent, key), card->ButtonReceive(),
                      parent);
}

bool MissionPopupPresenter::TryEnableReceiveAllButton() {
    const bool canReceive = CanReceiveAny(View().GetShownCards());
    View().ReceiveAllButton.SetInteractable(canReceive);
    return canReceive;
}

void MissionPopupPresenter::TryMissionClear(int key, EMissionClassification type, MissionCard& card) {
    // A key without a table row is dropped here, before UpdateCard needs that row.
    if (!FindRow<MissionDataTable>(key)) return;
    // The returned reward is not used; the popup shows what the inventory announced during the
    // claim.
    CollectAddedItems(_tempItems, [key] { MissionSystem::Instance().TryClearMissionRepeat(key); });
    UpdateCard(key, card, type);
    ShowClaim(_tempItems);
}

void MissionPopupPresenter::TryAllClearMission() {
    // Taken once before claiming, so that both passes below go over the same missions.
    const std::vector<MissionCardEntry> shown = View().GetShownCards();
    const auto countsClaims = [](const MissionCardEntry& entry) {
        return Row<MissionDataTable>(entry.Key).CompletionType == ECompletionType::CompleteDailyQuest;
    };
    std::vector<ItemCounts> rewards;
    CollectAddedItems(_tempItems, [&] {
        // A mission that counts claims goes last, so that those of this very tap count for it.
        for (const MissionCardEntry& entry : shown) {
            if (!countsClaims(entry)) ClaimAndKeepReward(rewards, entry.Key);
        }
        // A mission that needs three claims and stood at two can reach its goal through the pass
        // above and pay out here.
        for (const MissionCardEntry& entry : shown) {
            if (countsClaims(entry)) ClaimAndKeepReward(rewards, entry.Key);
        }
    });
    // ClaimAndKeepReward keeps no empty rewards, so an empty list means that no claim paid
    // anything.
    if (rewards.empty()) return;

    EnumerableUtils::ForEach(View().GetCards(), std::bind_front(&MissionPopupPresenter::UpdateCard, this));
    // Switched off without asking CanReceiveAny again. The next showing of the popup, or a change
    // of list, works the state out anew.
    View().ReceiveAllButton.SetInteractable(false);
    ShowEachClaim(_tempItems, std::move(rewards));
}

}  // namespace lf
