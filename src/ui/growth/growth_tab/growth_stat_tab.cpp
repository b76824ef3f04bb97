/*
 * Lets the player train stats with gold, one card for each row of the growth table. The chosen
 * amount lives in _levelType, which prices, affordability and the request to level up all share.
 * Changes of level, stage, gold and toggle each repaint only the part of the cards they touch, and
 * showing the page brings locks and costs up to date. The first three cards also serve as targets
 * for the tutorial.
 */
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
// The stat of each card, by its place in the list; the first three are those of the first guides.
constexpr EStats CardStats[]{EStats::ATK,           EStats::HP,           EStats::DEF,
                             EStats::CriPer,        EStats::CriDmg,       EStats::SuperCriPer,
                             EStats::SuperCriDmg,   EStats::Penetration,  EStats::Hit,
                             EStats::Superx2CriPer, EStats::Superx2CriDmg};
// The last valid place, 10 for the eleven stats above; it follows the list when that grows.
constexpr int MaxCardIndex = std::ssize(CardStats) - 1;

GrowthStatSystem& Training() { return GrowthStatSystem::Instance(); }

// Asks for a single level whatever amount is chosen, so a dot may be lit while the price for a
// larger amount is red.
bool CanTrainOnce(EStats stat) {
    return !Training().IsMaxLevel(stat) && !Training().ShouldLock(stat) &&
           Training().GetStatEnoughCost(stat, EPlayerStatLevelType::X1);
}

}  // namespace

void GrowthStatTabPresenter::OnInitialize() {
    // A card for each row of the growth table.
    const int count = static_cast<int>(Table<GrowthDataTable>().Fields.size());
    // A table with more rows than CardStats makes the setup throw, so a new row needs a new entry
    // there.
    for (int index = 0; index < count; ++index) SetupStatGrowthCard(View().Cards.Take(), index);
    UpdateAllCardWithLevel();

    // All of them, as one stat's level may be another's lock.
    Listen<GrowthStatSystem::OnLevelChanged>([this] {
        UpdateAllCardWithLevel();
        UpdateAllCardWithLock();
    });
    Listen<progress_events::OnBestStageChanged>([this] { UpdateAllCardWithLock(); });
    Observe(InventorySystem::Instance().GetItem(item_keys::Gold).Quantity(), [this] {
        // No repaint while the page is hidden; on showing, UpdateCostByToggle redoes the prices
        // for the chosen toggle.
        if (!IsViewInSight()) return;
        // Gold changes neither levels nor values, so the price and its colour are enough.
        for (GrowthStatCard* card : View().Cards.Shown()) UpdatePriceText(*card);
    });
    Observe(View().UpAmountToggleGroup.OnToggleChanged, [this] { UpdateCostByToggle(); });
    OnShown([this] {
        // Locks and costs are both redone here, whatever happened while the page was away.
        UpdateAllCardWithLock();
        UpdateCostByToggle();
    });

    // Without a tutorial system the page works the same, only with no steps registered.
    if (auto* tutorials = TutorialSystem::TryGetInstance()) {
        using Step = Task<> (GrowthStatTabPresenter::*)();
        const auto add = [this, tutorials](int guideKey, Step step) {
            // The step runs later, when the view may be gone. The reference to it is tested before
            // the presenter is touched, and a lost view yields a step without a target.
            tutorials->AddTutorialAction(guideKey, 1, [this, step, view = Ref(View())] {
                return view ? (this->*step)() : tutorial::TrainingStep(nullptr);
            });
        };
        add(guides::TrainAttack, &GrowthStatTabPresenter::TutorialSystem_01_01);
        add(guides::TrainHealth, &GrowthStatTabPresenter::TutorialSystem_02_01);
        add(guides::TrainDefense, &GrowthStatTabPresenter::TutorialSystem_03_01);
    }
}

void GrowthStatTabPresenter::SetupStatGrowthCard(GrowthStatCard& card, int index) {
    if (index > MaxCardIndex) throw std::out_of_range(fmt::format("index: {} is past the last stat card", index));
    const EStats stat = CardStats[index];
    // Comes before the updates below, which all ask the card for its stat.
    card.SetStat(stat, Training().GetGrowthStats(stat).Peek().Name);
    const GrowthStats& stats = Training().GetGrowthStats(stat);
    UpdateUIWithLevel(card);
    SetupUIWithLock(card);
    UpdateUIWithLock(card);
    OnLongPress(card.UpButton, [this, &card] { TryLevelUp(card); });

    const std::string redDot = fmt::format("GROWTH_STAT_LEVEL_UP_{:02}", index + 1);
    card.CreateRedDot(redDot, PageRedDot);
    // Holds copies of the name and the stat, so it does not depend on the card.
    const auto updateRedDot = [redDot, stat = card.Stat()] { SetRedDot(redDot, CanTrainOnce(stat)); };
    // Observed apart from the prices and without the test for visibility, as the dot has to be
    // right while the page is hidden.
    Observe(InventorySystem::Instance().GetItem(item_keys::Gold).Quantity(), updateRedDot);
    Observe(stats.Level(), updateRedDot);
}

void GrowthStatTabPresenter::UpdateCostByToggle() {
    const Toggle* toggle = View().UpAmountToggleGroup.CurrentToggle();
    // With no toggle chosen the previous amount stays in force, and the cards keep their prices.
    if (!toggle) return;
    _levelType = GetLevelType(*toggle);
    UpdateAllCardWithLevel();
}

void GrowthStatTabPresenter::UpdateAllCardWithLevel() {
    for (GrowthStatCard* card : View().Cards.Shown()) UpdateUIWithLevel(*card);
}

void GrowthStatTabPresenter::UpdateUIWithLevel(GrowthStatCard& card) const {
    const EStats stat = card.Stat();
    card.ShowLevel(Training().GetStatLevel(stat), Training().GetStatMaxLevel(stat), Training().GetStatValueForUI(stat));
    // The next cost depends on the level, so the price is redone with it.
    UpdatePriceText(card);
}

void GrowthStatTabPresenter::SetupUIWithLock(GrowthStatCard& card) const {
    const GrowthDataField& row = Training().GetGrowthStats(card.Stat()).Peek();
    // The text of the lock is written once, at setup. Later changes only show or hide the box
    // around it, and a stat without a lock keeps its label untouched.
    if (row.LockType != ELockType::None) {
        SetLocalizeIDWithLockType(card.LockText, row.LockName, row.LockType, row.LockValue);
    }
}

void GrowthStatTabPresenter::UpdateUIWithLock(GrowthStatCard& card) const {
    card.LockBox.SetActive(Training().ShouldLock(card.Stat()));
}

void GrowthStatTabPresenter::UpdateAllCardWithLock() {
    for (GrowthStatCard* card : View().Cards.Shown()) UpdateUIWithLock(*card);
}

void GrowthStatTabPresenter::UpdatePriceText(GrowthStatCard& card) const {
    // The cost of the whole chosen amount, not of one level.
    const BigWrapper price = Training().GetStatNextCost(card.Stat(), _levelType);
    // TryLevelUp makes the same test, so a red price and a refusal for want of gold go together.
    const bool isAffordable = InventorySystem::Instance().ContainsItem(item_keys::Gold, price);
    card.PriceText.SetFormat(price.ToUnitString());
    card.PriceText.TMPText().SetTint(isAffordable ? Colors::White : ShortageColor);
}

void GrowthStatTabPresenter::TryLevelUp(GrowthStatCard& card) const {
    // Both refusals go through here, so that neither leaves the card flashing.
    const auto refuse = [&card](int message) {
        TriggerEvent(OnRequestShowMessage{message});
        card.FlashEffect.Stop();
    };
    // Tested before the price, so a finished stat reports its maximum and not a lack of gold.
    if (Training().IsMaxLevel(card.Stat())) return refuse(system_messages::MaxLevel);
    // Worked out anew at the press instead of taken from the label; the same figure is tested and
    // then sent with the request.
    const BigWrapper price = Training().GetStatNextCost(card.Stat(), _levelType);
    if (!InventorySystem::Instance().ContainsItem(item_keys::Gold, price)) return refuse(NotEnoughGoldMessage);

    card.Celebrate();
    TriggerEvent(GrowthStatSystem::OnRequestGrowthStatLevelUp{card.Stat(), ToInt(_levelType), price});
}

// The places 0, 1 and 2 rest on the order of CardStats; moving its first three entries would point
// these guides at other stats.
Task<> GrowthStatTabPresenter::TutorialSystem_01_01() { return TrainingStepOf(0); }
Task<> GrowthStatTabPresenter::TutorialSystem_02_01() { return TrainingStepOf(1); }
Task<> GrowthStatTabPresenter::TutorialSystem_03_01() { return TrainingStepOf(2); }

// Not a coroutine itself: the card is looked up at the call, and the task of the step is handed
// straight on.
Task<> GrowthStatTabPresenter::TrainingStepOf(int index) {
    const auto cards = View().Cards.Shown();
    // With fewer cards than the guide expects, the step gets no target instead of reading past the
    // end.
    if (index >= std::ssize(cards)) return tutorial::TrainingStep(nullptr);
    return tutorial::TrainingStep(&cards[index]->UpButton);
}

}  // namespace lf
