/*
 * Offers a sweep of one dungeon level for a chosen number of tickets. A request sets the level and
 * the ticket item, the stepper's value drives the rewards and the cost shown, and the button
 * passes level and count to the reward system.
 */
#include "ui/hud/dungeons/dungeon_sweep_popup.h"

#include <algorithm>

#include "battle/dungeon/dungeon_reward_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "foundation/sequences.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

// A player with more than ManyTickets sweeps at most MaxSweeps at a time.
constexpr int ManyTickets = 1000;
constexpr int MaxSweeps = 999;

}  // namespace

// One body serves plain integer counts and big ones, since both are turned into a BigWrapper.
// Rewards beyond the capacity are dropped, and unused slots are hidden.
template <class Pairs>
void DungeonSweepRewardPopupView::FillSlots(const Pairs& rewards) {
    int shown = 0;
    for (const auto& [index, reward] : EnumerableUtils::IterateWithIndex(rewards)) {
        if (index == Rewards.Capacity()) break;
        Rewards.ShowSlot(index).Configure(reward.first, BigWrapper(reward.second));
        shown = index + 1;
    }
    Rewards.HideFrom(shown);
}

void DungeonSweepRewardPopupView::SetSlots(const std::vector<std::pair<int, std::int64_t>>& rewards) {
    FillSlots(rewards);
}

void DungeonSweepRewardPopupView::SetSlots(const ItemCounts& rewards) { FillSlots(rewards); }

void DungeonSweepRewardPopupPresenter::OnInitialize() {
    Listen(&DungeonSweepRewardPopupPresenter::Open);
    View().CreateSlots();
    Observe(View().Count.OnValueChanged, [this](int count) { ShowOffer(count); });
    OnClick(View().SweepButton, [this] { Sweep(); });
}

void DungeonSweepRewardPopupPresenter::Open(const OnRequestShow& request) {
    const auto& dungeon = Row<DungeonDataTable>(request.DungeonID);
    // Both keys must be set before the stepper is set up, because its value changes lead to
    // ShowOffer, which reads them.
    _dungeonKey = dungeon.Key;
    _ticketKey = GetSweepItemKey(dungeon.Type);
    View().DungeonName.SetLocalizeID(dungeon.DungeonName, dungeon.Chapter);

    const BigWrapper& tickets = InventorySystem::Instance().GetItem(_ticketKey).Quantity().Value();
    // Comparing first means that only counts up to ManyTickets are converted to int: 1500 tickets
    // give 999, and 20 give 20.
    const int most = tickets > ManyTickets ? MaxSweeps : tickets.ToI32();
    // Without tickets the range becomes 0 to 0 instead of an inverted 1 to 0.
    const int least = std::min(1, most);
    View().Count.Setup(least, least, most);
    // Undoes the lock that the last Sweep left. The qualified name calls BetterButton's own
    // version, past any override in CostButton.
    View().SweepButton.BetterButton::SetInteractable(true);
    View().Show();
}

void DungeonSweepRewardPopupPresenter::ShowOffer(int count) {
    const auto& perSweep = Row<DungeonRewardDataTable>(_dungeonKey).SweepRewardItems;
    // A count of 0 also shows the rewards of one sweep, though the cost below is then 0.
    if (count <= 1) {
        View().SetSlots(RewardSlots::Fitting(perSweep));
    } else {
        ItemCounts rewards = ToItemCounts(perSweep);
        // ToItemCounts gives a separate collection, so the table's amounts stay per sweep: 3 of an
        // item at a count of 4 shows 12.
        for (auto& [key, amount] : rewards) amount *= count;
        View().SetSlots(RewardSlots::Fitting(rewards));
    }
    View().SweepButton.SetupCost(_ticketKey, BigWrapper(count));
}

void DungeonSweepRewardPopupPresenter::Sweep() {
    // The popup takes a moment to leave, and a second tap must not spend again.
    View().SweepButton.BetterButton::SetInteractable(false);
    DungeonRewardSystem::Instance().Sweep(_dungeonKey, View().Count.Value());
    View().Hide();
}

}  // namespace lf
