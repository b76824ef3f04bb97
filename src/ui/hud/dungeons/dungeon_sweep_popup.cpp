#include "ui/hud/dungeons/dungeon_sweep_popup.h"

#include <algorithm>

#include "battle/dungeon/dungeon_reward_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

// A player with more than ManyTickets sweeps at most MaxSweeps at a time.
constexpr int ManyTickets = 1000;
constexpr int MaxSweeps = 999;

}  // namespace

void DungeonSweepRewardPopupPresenter::OnInitialize() {
    Listen(&DungeonSweepRewardPopupPresenter::Open);
    View().CreateSlots();
    Observe(View().Count.OnValueChanged, [this](int count) { ShowOffer(count); });
    OnClick(View().SweepButton, [this] { Sweep(); });
}

void DungeonSweepRewardPopupPresenter::Open(const OnRequestShow& request) {
    const auto& dungeon = Row<DungeonDataTable>(request.DungeonID);
    _dungeonKey = dungeon.Key;
    _ticketKey = GetSweepItemKey(dungeon.Type);
    View().DungeonName.SetLocalizeID(dungeon.DungeonName, dungeon.Chapter);

    const BigWrapper& tickets = InventorySystem::Instance().GetItem(_ticketKey).Quantity().Value();
    const int most = tickets > ManyTickets ? MaxSweeps : tickets.ToI32();
    const int least = std::min(1, most);
    View().Count.Setup(least, least, most);
    View().SweepButton.BetterButton::SetInteractable(true);
    View().Show();
}

void DungeonSweepRewardPopupPresenter::ShowOffer(int count) {
    ItemCounts rewards = ToItemCounts(Row<DungeonRewardDataTable>(_dungeonKey).SweepRewardItems);
    for (auto& [key, amount] : rewards) amount *= std::max(1, count);
    View().SetSlots(rewards);
    View().SweepButton.SetupCost(_ticketKey, BigWrapper(count));
}

void DungeonSweepRewardPopupPresenter::Sweep() {
    // The popup takes a moment to leave, and a second tap must not spend again.
    View().SweepButton.BetterButton::SetInteractable(false);
    DungeonRewardSystem::Instance().Sweep(_dungeonKey, View().Count.Value());
    View().Hide();
}

}  // namespace lf
