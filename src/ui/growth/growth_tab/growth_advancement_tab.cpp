/*
 * Lays out the advancement steps as a row of cards and starts the duel of the one the player
 * picks. Initialization walks the table once, passing along whether the step before was cleared,
 * and so decides which cards are open. After that only the lock conditions and the page's dot are
 * worked out again, when the best stage changes. Each showing also scrolls the row to the step
 * that follows the current advancement.
 */
#include "ui/growth/growth_tab/growth_advancement_tab.h"

#include <fmt/format.h>

#include "app/scenes/scene_loading_manager.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "contracts/application_utils.h"
#include "contracts/dialog_events.h"
#include "contracts/scene_names.h"
#include "data/rules/lock_rules.h"
#include "data/tables/database_manager.h"
#include "growth/stats/advancement_system.h"
#include "growth/stats/stats_extensions.h"
#include "ui/framework/screens/view_link.h"

namespace lf {
namespace {

constexpr int NotInDungeonText = 1100033;
constexpr char PageRedDot[] = "GROWTH_ADVANCEMENT";

// A step's key is its tier, from 0, times ten, plus its grade, from 1.
constexpr int KeysPerTier = 10;
// Needed beside KeysPerTier because keys leave gaps: after key 3 comes 11, though the cards stand
// side by side.
constexpr int GradesPerTier = 3;

bool IsCleared(const AdvancementCard& card) {
    return DungeonRewardSystem::Instance().IsClearedDungeon(card.DungeonKey());
}

// This is the step's own condition from the table. Whether the step before it was cleared is a
// separate matter, kept in the card's LockBox.
bool IsLocked(const AdvancementDataField& step) { return ShouldLock(step.LockType, step.LockValue); }

LthEntry ConditionOf(const AdvancementDataField& step) {
    return GetLocalization(step.LockType, step.LockValue, step.LockName);
}

}  // namespace

void AdvancementCard::SetStep(const AdvancementDataField& step, int index) {
    // Only the address is kept, so the row must outlive the card; Step and DungeonKey may be
    // called only after this.
    _step = &step;
    Object().SetName(fmt::format("Card_{}", step.Key));
    // Pictures count from 1: the card at index 0 shows "badges/rank_1".
    Find<Image>("Badge").SetPicture(fmt::format("badges/rank_{}", index + 1));
    FindText("Text_Tier").SetLocalizeID(step.TierName);
    FindText("Text_Grade").SetLocalizeID(step.GradeName);

    const auto percent = [](EStats stat, int value) { return StatsExtensions::GetPercent(stat, value).ToString(); };
    FindText("Text_Stats")
        .SetLocalizeID(step.DesStat, percent(EStats::ATKAdd, step.ATKAdd), percent(EStats::HPAdd, step.HPAdd),
                       percent(EStats::ATKSpeed, step.ATKSpeed), percent(EStats::FinalDamageAdd, step.Final_DamageAdd));
}

int AdvancementCard::DungeonKey() const { return AdvancementDungeonKeyBase + _step->Key; }

void GrowthAdvancementTabPresenter::OnInitialize() {
    _isMainScene = SceneLoadingManager::LastLoadedSceneName() == scene_names::Stage;
    // After a failed advancement duel the player comes back to this page rather than to the
    // default one.
    if (_isMainScene && DungeonRewardSystem::FailedDungeonType() == EDungeonType::Upgrade) {
        ViewLink::Open(ViewLink::Resolve(View().Object(), "Contents/Tap_Advancement"));
    }

    // The first step has none before it, so it is open from the start. With two steps cleared, the
    // first three cards are open and the fourth shows its lock.
    bool isReached = true;
    // The order of the table is the order of the ladder, as each card depends on the one handled
    // before it.
    for (const auto& [key, step] : Table<AdvancementDataTable>().Fields) {
        AdvancementCard& card = View().Cards.Take();
        // The card has already been taken, so its index is the count less one.
        card.SetStep(step, View().Cards.Count() - 1);
        SetupCard(card, isReached);
        isReached = IsCleared(card);
    }

    // Must follow the loop, since it reads the LockBox that SetupCard has set on each card.
    UpdateConditions();
    Listen<progress_events::OnBestStageChanged>([this] { UpdateConditions(); });
    OnShown([this] { Run(ScrollToNextStep()); });
}

void GrowthAdvancementTabPresenter::SetupCard(AdvancementCard& card, bool isReached) {
    SetShow(card.StartButton, !IsCleared(card));
    card.LockBox.SetActive(!isReached);
    card.ConditionText.Apply(ConditionOf(card.Step()));
    RectOf(card).SetProperty("earned", IsCleared(card));
    RectOf(card).SetProperty("highlighted",
                             card.Step().Key == AdvancementSystem::Instance().CurrentAdvancement().Value());
    OnClick(card.StartButton, [this, &card] { Start(card); });
    // Steps not yet reached get no red dot.
    if (!isReached) return;

    card.StartButton.SetInteractable(_isMainScene);
    const std::string redDot = fmt::format("GROWTH_ADVANCEMENT_START_{:02}", card.DungeonKey());
    CreateRedDot(card.StartButton, redDot);
    SetRedDot(redDot, _isMainScene);
}

// The page's own dot calls the player only when a duel can really be started.
void GrowthAdvancementTabPresenter::UpdateConditions() {
    bool canStart = false;
    for (AdvancementCard* card : View().Cards.Shown()) {
        const bool isLocked = IsLocked(card->Step());
        SetShow(card->ConditionText, isLocked);
        // Three things must hold for one and the same card: its condition is met, it is not
        // cleared, and the step before it is, which is what a hidden LockBox means.
        canStart = canStart || (!isLocked && !IsCleared(*card) && !card->LockBox.IsActive());
    }
    SetRedDot(PageRedDot, canStart && _isMainScene);
}

void GrowthAdvancementTabPresenter::Start(const AdvancementCard& card) {
    // The unmet condition is reported first, even if the scene is wrong as well.
    if (IsLocked(card.Step())) {
        TriggerEvent(dialog_events::OnRequestShow{.Description = ConditionOf(card.Step())});
    } else if (!_isMainScene) {
        ApplicationUtils::ShowNotice(NotInDungeonText);
    } else {
        TriggerEvent(dungeon_events::OnRequestStartDungeon{card.DungeonKey()});
        // All the buttons go dead at once, so a second click cannot request another duel while the
        // first is starting.
        for (AdvancementCard* each : View().Cards.Shown()) each->StartButton.SetInteractable(false);
    }
}

Task<> GrowthAdvancementTabPresenter::ScrollToNextStep() {
    // The card rectangles read below are only dependable once the layout has had a frame to
    // settle.
    co_await NextFrame();
    const int current = AdvancementSystem::Instance().CurrentAdvancement().Value();
    // Key 12 is tier 1, grade 2: 2 + 1 * 3 = 5 steps taken, and as places count from 0, place 5 is
    // the next step.
    const int stepsTaken = current % KeysPerTier + current / KeysPerTier * GradesPerTier;
    // Once the last step is taken the count lies one past the end, and the clamp stays on the last
    // card.
    const AdvancementCard& target = View().Cards[std::clamp(stepsTaken, 0, View().Cards.Count() - 1)];

    ScrollArea& row = View().Row;
    // The distance between the two centres is added to the present offset: a card centred at 900
    // in a row centred at 500 moves it by 400.
    const float offCentre = RectOf(target).WorldRect().Center().x - RectOf(row).WorldRect().Center().x;
    row.SetOffset(row.Offset() + Vec2(offCentre, 0));
}

}  // namespace lf
