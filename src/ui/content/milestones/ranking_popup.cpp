/*
 * Lists the stage milestones with their claim buttons and keeps cards and dots in step with the
 * reward system. Setup creates the cards, fills them from the table and ties the unclaimed ones to
 * their trackers; a change of goal or a claim then sets the dot and calls Refresh, which redraws
 * the cards while the popup is in sight. Keys must run from 1 to the number of rows, since a key
 * less one picks the card.
 */
#include "ui/content/milestones/ranking_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/completion/goal_title.h"
#include "content/milestones/ranking_stage_reward_system.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "foundation/sequences.h"

namespace lf {
namespace {

constexpr char ParentDot[] = "stage_reward";

std::string DotOf(int key) { return fmt::format("stage_reward_receive_{:02}", key); }

}  // namespace

void RankingStageRewardCard::SetMilestone(int key) {
    const RankingStageRewardDataField& row = Row<RankingStageRewardDataTable>(key);
    _reward.SetItem(row.RewardGoodsItemID01);
    _textRewardCount.SetFormat(row.RewardGoodsItemCount01);
    _titleText.Apply(GoalTitle(row.NameMissionMin, row.Completion()));
}

// The caller must not pass both flags as true, or the claimed label and the button would show
// together.
void RankingStageRewardCard::ShowState(bool isClaimed, bool isReached) {
    _textComplete.SetActive(isClaimed);
    _textProgress.SetActive(!isClaimed && !isReached);
    ButtonReceive.Object().SetActive(isReached);
    RectOf(*this).SetProperty("highlighted", isReached);
}

void RankingPopupPresenter::OnInitialize() {
    RankingStageRewardSystem& milestones = RankingStageRewardSystem::Instance();
    const auto& rows = Table<RankingStageRewardDataTable>().Fields;
    View().CreateCards(static_cast<int>(rows.size()));
    for (const auto& [key, row] : rows) {
        RankingStageRewardCard& card = View().Cards[key - 1];
        card.SetMilestone(key);
        if (milestones.IsEndMission(key)) continue;

        CreateRedDot(card.ButtonReceive, DotOf(key), ParentDot);
        OnClick(card.ButtonReceive, [&milestones, key] { milestones.TryClearMission(key); });
        Observe(milestones.GetChecker(key)->IsGoal(), [this, key](bool isReached) {
            SetRedDot(DotOf(key), isReached);
            Refresh();
        });
    }
    Listen<RankingStageRewardSystem::OnStageCleared>([this](const auto& event) {
        SetRedDot(DotOf(event.Key), false);
        Refresh();
    });
    OnClick(View().ReceiveAllButton, [this] { ReceiveAll(); });
    OnShown([this] {
        Refresh();
        // Scrolling happens on showing and not in Refresh, so a claim leaves the list where the
        // player put it.
        ScrollToNextMilestone();
    });
}

// Each claim's popup replaces the one before, so a last one shows them all.
void RankingPopupPresenter::ReceiveAll() {
    ItemCounts paid;
    for (const auto& [index, card] : EnumerableUtils::IterateWithIndex(View().Cards.Shown())) {
        const int key = index + 1;
        // Cards that can't be claimed are tried too; a false result keeps their reward out of the
        // list.
        if (RankingStageRewardSystem::Instance().TryClearMission(key)) {
            const RankingStageRewardDataField& row = Row<RankingStageRewardDataTable>(key);
            paid.emplace_back(row.RewardGoodsItemID01, row.RewardGoodsItemCount01);
        }
    }
    if (paid.size() > 1) TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), paid});
}

void RankingPopupPresenter::Refresh() {
    if (!IsViewInSight()) return;
    const RankingStageRewardSystem& milestones = RankingStageRewardSystem::Instance();
    for (int key = 1; key <= View().Cards.Count(); ++key) {
        View().Cards[key - 1].ShowState(milestones.IsEndMission(key), milestones.CanReceive(key));
    }
    View().ReceiveAllButton.SetInteractable(milestones.CanReceiveAny());
}

void RankingPopupPresenter::ScrollToNextMilestone() {
    // At least 1, so that a list of one card doesn't divide by zero below.
    const int last = std::max(View().Cards.Count() - 1, 1);
    // Counts the claimed milestones from the top and stops at the first open one. Of 5 cards with
    // the first 2 claimed, last is 4 and index 2, so the position is 0.5, where 1 is the top.
    int index = 0;
    while (index < last && RankingStageRewardSystem::Instance().IsEndMission(index + 1)) ++index;
    View().List.SetVerticalNormalizedPosition(1 - static_cast<float>(index) / static_cast<float>(last));
}

}  // namespace lf
