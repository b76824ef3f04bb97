/*
 * Spends gold on training and stat points on level-up stats, and fights the advancement duels.
 * Each routine has a Next function that reads the game state and names the next step or none; its
 * condition and its action share that function, so they agree on what there is to do. Training and
 * points are both chosen by BestBuy and differ in what they count as cost. Training also leaves
 * the gold that GoldKeptForGear reserves, so that the enchanting routine can save up for a level
 * gate.
 */
#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "contracts/item_keys.h"
#include "contracts/scene_names.h"
#include "data/rules/lock_rules.h"
#include "data/tables/database_manager.h"
#include "foundation/to_text.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/growth_stat_system.h"
#include "growth/stats/levelup_stat_system.h"
#include "growth/stats/stat_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/routines/inventory.h"
#include "playtest/bot/routines/quests.h"

namespace lf::playtest {
namespace {

using enum EPlayerStatLevelType;

// Caps the presses in Train and in LevelUp; LevelUp also takes it as the number of points above
// which it spends in tens.
constexpr int MostPressesPerVisit = 30;
constexpr double LongestDuelSeconds = 100;

// How much the player is willing to pay for a level of each stat, compared with the others.
constexpr std::pair<EStats, double> TrainingWeights[]{
    {EStats::ATK, 3},      {EStats::HP, 1.2},          {EStats::DEF, 0.6},           {EStats::CriPer, 2},
    {EStats::CriDmg, 1.2}, {EStats::SuperCriPer, 1},   {EStats::SuperCriDmg, 0.5},   {EStats::Penetration, 0.7},
    {EStats::Hit, 0.7},    {EStats::Superx2CriPer, 1}, {EStats::Superx2CriDmg, 0.5},
};

// The share of the points that each stat gets.
constexpr std::pair<EStats, double> PointWeights[]{
    {EStats::ATK, 3},           {EStats::ATKSpeed, 4},      {EStats::HP, 1},
    {EStats::CriDmg, 3},        {EStats::SuperCriPer, 2},   {EStats::MoveSpeed, 0.7},
    {EStats::Penetration, 0.5}, {EStats::Hit, 0.5},         {EStats::DEF, 0.3},
    {EStats::Superx2CriPer, 2}, {EStats::Superx2CriDmg, 1},
};

// The stat with the least cost for its weight, among those that have a cost.
std::optional<EStats> BestBuy(std::span<const std::pair<EStats, double>> weights,
                              const std::function<std::optional<double>(EStats)>& costOf) {
    std::optional<EStats> best;
    double least = 0;
    for (const auto& [stat, weight] : weights) {
        const auto cost = costOf(stat);
        // A stat without a cost is passed over. The first one with a cost is taken whatever
        // `least` holds; after that only a strictly lower ratio wins, so a tie stays with the
        // earlier entry. ATK at 600 with weight 3 gives 200 and beats HP at 300 with weight 1.2,
        // which gives 250.
        if (!cost || (best && *cost / weight >= least)) continue;
        best = stat;
        least = *cost / weight;
    }
    return best;
}

bool IsQuestAskingFor(EStats stat) {
    using enum ECompletionType;
    return (stat == EStats::ATK && IsQuestAsking(GrowAttack)) || (stat == EStats::HP && IsQuestAsking(GrowHp)) ||
           (stat == EStats::DEF && IsQuestAsking(GrowDefense));
}

std::optional<EStats> NextTraining() {
    if (!StartupState::IsLoadCompleted()) return {};  // A dungeon has ended meanwhile.
    const auto& training = GrowthStatSystem::Instance();
    const auto stat = BestBuy(TrainingWeights, [&](EStats stat) -> std::optional<double> {
        if (training.ShouldLock(stat) || training.IsMaxLevel(stat)) return {};
        // A cost of 0 stays 0 after division by the weight, so the stat that the quest asks for
        // comes before those with a real price. It serves the ranking only; the true price is
        // looked up again below.
        return IsQuestAskingFor(stat) ? 0 : training.GetStatNextCost(stat, X1).ToF64();
    });
    if (!stat) return {};
    // With a price of 500 and 2000 kept for gear, 2500 gold is needed. When the chosen stat is too
    // dear, no cheaper one is tried, so the gold gathers for it.
    const BigWrapper needed = training.GetStatNextCost(*stat, X1) + GoldKeptForGear();
    return InventorySystem::Instance().ContainsItem(item_keys::Gold, needed) ? stat : std::nullopt;
}

std::optional<EStats> NextPoint() {
    if (StatSystem::Instance().StatPoint().Value() < 1) return {};
    const auto& stats = LevelupStatSystem::Instance();
    return BestBuy(PointWeights, [&](EStats stat) -> std::optional<double> {
        if (stats.GetLockChecker(stat).IsLocked().Value() || stats.IsMaxLevel(stat)) return {};
        // The level to be reached is the cost, which makes levels grow in proportion to the
        // weights. ATK at level 5 gives 6 / 3 = 2 and ATKSpeed at level 8 gives 9 / 4 = 2.25, so
        // ATK is next. Adding one also ranks untouched stats by weight instead of tying them at 0.
        return stats.GetStatLevel(stat) + 1;
    });
}

// The first step in the table whose dungeon is not cleared. If that one is still locked the answer
// is null: later steps are not tried. Null also comes back outside the Stage scene, which keeps
// the routine from starting during a dungeon.
const AdvancementDataField* NextAdvancement() {
    if (Scenes::ActiveName() != scene_names::Stage) return nullptr;
    for (const auto& [key, step] : Table<AdvancementDataTable>().Fields) {
        if (DungeonRewardSystem::Instance().IsClearedDungeon(AdvancementDungeonKeyBase + key)) continue;
        return ShouldLock(step.LockType, step.LockValue) ? nullptr : &step;
    }
    return nullptr;
}

// Taps only what is not yet showing, so it can be called whether or not the tab or the page is
// already open.
void OpenPage(Bot& bot, std::string_view toggle, std::string_view page) {
    if (!bot.IsVisible("GrowthTabView")) bot.Tap("Toggle_Growth");
    if (!bot.IsVisible(page)) bot.Tap(toggle);
}

// Presses the buttons of a page, and its amount choice when that has to change.
class StatPage {
public:
    StatPage(Bot& bot, std::string view) : _bot(bot), _view(std::move(view)) {}

    void Raise(EStats stat, EPlayerStatLevelType amount) {
        // The exchange stores the new amount and yields the old one. `_amount` starts empty, which
        // differs from any amount, so the first press sets the choice on the page whatever was
        // selected there before.
        if (std::exchange(_amount, amount) != amount) _bot.Tap(fmt::format("{}/Button_x{}", _view, ToInt(amount)));
        _bot.Tap(fmt::format("{}/Card_{}/Button_LeveUp", _view, ToText(stat)));
    }

private:
    Bot& _bot;
    std::string _view;
    // What this object last selected, not what the page reports; hence a fresh StatPage for each
    // visit.
    std::optional<EPlayerStatLevelType> _amount;
};

// In bulk while that leaves most of the gold for the other stats.
EPlayerStatLevelType TrainingAmount(EStats stat) {
    // The hundred is tried before the ten. If a hundred levels cost 9000, they need 27000 gold in
    // hand. When neither bulk fits, a single level is left, the amount whose price NextTraining
    // has checked.
    for (const EPlayerStatLevelType bulk : {X100, X10}) {
        const BigWrapper price = GrowthStatSystem::Instance().GetStatNextCost(stat, bulk);
        if (InventorySystem::Instance().ContainsItem(item_keys::Gold, price * 3)) return bulk;
    }
    return X1;
}

void Train(Bot& bot) {
    OpenPage(bot, "Tap_Stat", "GrowthStatTabView");
    StatPage page(bot, "GrowthStatTabView");
    // Asked again for each press, because a level changes the price and with it the best buy.
    for (int i = 0; i < MostPressesPerVisit && NextTraining(); ++i) {
        const EStats stat = *NextTraining();
        page.Raise(stat, TrainingAmount(stat));
    }
}

void LevelUp(Bot& bot) {
    OpenPage(bot, "Tap_LevelUp", "GrowthLevelUpTabView");
    if (StatSystem::Instance().CanLevelUp()) bot.Tap("Button_PlayerLevelUp");
    StatPage page(bot, "GrowthLevelUpTabView");
    for (int i = 0; i < MostPressesPerVisit && NextPoint(); ++i) {
        // One at a time, a visit could spend no more than 30 points. Where a level takes one
        // point, 75 points go as five presses of ten, down to 25, and then 25 single ones: exactly
        // 30 presses.
        page.Raise(*NextPoint(), StatSystem::Instance().StatPoint().Value() > MostPressesPerVisit ? X10 : X1);
    }
}

void Advance(Bot& bot) {
    // Relies on the routine's condition having just found a step; with none, this would
    // dereference null.
    const int key = NextAdvancement()->Key;
    OpenPage(bot, "Tap_Advancement", "GrowthAdvancementTabView");
    bot.Tap(fmt::format("GrowthAdvancementTabView/Card_{}/Button_Start", key));
    // Without this wait the next one would be met at once, because Stage is still the active scene
    // right after the tap.
    bot.WaitUntil([] { return Scenes::ActiveName() != scene_names::Stage; }, "the way to the duel", 10);
    // The scene's name alone is not enough on the way back, as Stage has to finish loading before
    // other routines can read the game state.
    bot.WaitUntil([] { return Scenes::ActiveName() == scene_names::Stage && StartupState::IsLoadCompleted(); },
                  "the end of the duel", LongestDuelSeconds);
}

}  // namespace

void AddGrowthTabRoutines(std::vector<Routine>& routines) {
    using enum ECompletionType;
    routines.push_back(
        {"train", 25, [](Bot&) { return NextTraining().has_value(); }, Train, {GrowAttack, GrowHp, GrowDefense}});
    routines.push_back({"level up",
                        45,
                        [](Bot&) { return StatSystem::Instance().CanLevelUp() || NextPoint(); },
                        LevelUp,
                        {GrowLevel}});
    routines.push_back({"advance", 600, [](Bot&) { return NextAdvancement() != nullptr; }, Advance});
}

}  // namespace lf::playtest
