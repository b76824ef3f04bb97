#include "ui/growth/growth_tab/growth_stat_tab.h"

#include <fmt/format.h>

#include "app/localization/lock_hints.h"
#include "contracts/item_keys.h"
#include "contracts/system_message.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/growth_stat_system.h"
#include "ui/content/tutorial/tutorial_steps.h"

namespace lf {
namespace {

constexpr int NotEnoughGoldMessage = 42;
constexpr char PageRedDot[] = "GROWTH_STAT";
constexpr Color ShortageColor{1, 0, 0, 1};
// Of the first cards, in their order.
constexpr int CardGuides[]{guides::TrainAttack, guides::TrainHealth, guides::TrainDefense};

GrowthStatSystem& Training() { return GrowthStatSystem::Instance(); }

bool CanTrainOnce(EStats stat) {
    return !Training().IsMaxLevel(stat) && !Training().ShouldLock(stat) &&
           Training().GetStatEnoughCost(stat, EPlayerStatLevelType::X1);
}

}  // namespace

void GrowthStatTabPresenter::OnInitialize() {
    for (const auto& [key, row] : Table<GrowthDataTable>().Fields) {
        GrowthStatCard& card = View().Cards.Take();
        card.SetStat(row.Stat_Type, row.Name);
        SetupCard(card, View().Cards.Count() - 1);
    }
    UpdateCards();

    Listen<GrowthStatSystem::OnLevelChanged>([this] { UpdateCards(); });
    Listen<progress_events::OnBestStageChanged>([this] { UpdateCards(); });
    Observe(InventorySystem::Instance().GetItem(item_keys::Gold).Quantity(), [this] {
        if (!IsViewInSight()) return;
        for (GrowthStatCard* card : View().Cards.Shown()) UpdatePriceText(*card);
    });
    Observe(View().UpAmountToggleGroup.OnToggleChanged, [this] { UpdateCostByToggle(); });
    OnShown([this] { UpdateCostByToggle(); });
}

void GrowthStatTabPresenter::SetupCard(GrowthStatCard& card, int index) {
    const GrowthStats& stats = Training().GetGrowthStats(card.Stat());
    const GrowthDataField& row = stats.Peek();
    if (row.LockType != ELockType::None) {
        SetLocalizeIDWithLockType(card.LockText, row.LockName, row.LockType, row.LockValue);
    }
    OnLongPress(card.UpButton, [this, &card] { TryLevelUp(card); });
    if (index < std::ssize(CardGuides)) tutorial::AddTrainingStep(CardGuides[index], card.UpButton);

    const std::string redDot = fmt::format("GROWTH_STAT_LEVEL_UP_{:02}", index + 1);
    card.CreateRedDot(redDot, PageRedDot);
    const auto updateRedDot = [redDot, stat = card.Stat()] { SetRedDot(redDot, CanTrainOnce(stat)); };
    Observe(InventorySystem::Instance().GetItem(item_keys::Gold).Quantity(), updateRedDot);
    Observe(stats.Level(), updateRedDot);
}

void GrowthStatTabPresenter::UpdateCostByToggle() {
    _levelType = ChosenLevelType(View().UpAmountToggleGroup).value_or(_levelType);
    UpdateCards();
}

// All of them, as one card's level may be another's lock.
void GrowthStatTabPresenter::UpdateCards() {
    for (GrowthStatCard* card : View().Cards.Shown()) {
        const EStats stat = card->Stat();
        card->ShowLevel(Training().GetStatLevel(stat), Training().GetStatMaxLevel(stat),
                        Training().GetStatValueForUI(stat));
        card->LockBox.SetActive(Training().ShouldLock(stat));
        UpdatePriceText(*card);
    }
}

void GrowthStatTabPresenter::UpdatePriceText(GrowthStatCard& card) const {
    const BigWrapper price = Training().GetStatNextCost(card.Stat(), _levelType);
    const bool isAffordable = InventorySystem::Instance().ContainsItem(item_keys::Gold, price);
    card.PriceText.SetFormat(price.ToUnitString());
    card.PriceText.TMPText().SetTint(isAffordable ? Colors::White : ShortageColor);
}

void GrowthStatTabPresenter::TryLevelUp(GrowthStatCard& card) const {
    const auto refuse = [&card](int message) {
        TriggerEvent(OnRequestShowMessage{message});
        card.FlashEffect.Stop();
    };
    if (Training().IsMaxLevel(card.Stat())) return refuse(system_messages::MaxLevel);
    const BigWrapper price = Training().GetStatNextCost(card.Stat(), _levelType);
    if (!InventorySystem::Instance().ContainsItem(item_keys::Gold, price)) return refuse(NotEnoughGoldMessage);

    card.Celebrate();
    TriggerEvent(GrowthStatSystem::OnRequestGrowthStatLevelUp{card.Stat(), ToInt(_levelType), price});
}

}  // namespace lf
