/*
 * Gives the bot its fights: one routine that takes up the stage challenge again, and for each kind
 * of dungeon one that enters it and one that sweeps it. The conditions read the game's systems,
 * while the actions only tap and wait. Challenging and delving each keep a record of their last
 * try, written after the fight is started or over and read by the condition, which spaces the
 * tries by time and by the hero's growth.
 */
#include "app/scenes/startup_state.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/scene_names.h"
#include "data/rules/lock_rules.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/core/date_time.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stat_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/routines/quests.h"

namespace lf::playtest {
namespace {

struct DungeonKind {
    EDungeonType Type;
    // Completes the names of the controls, as in Toggle_Gold and Card_Gold, so it need not match
    // the name of the type.
    std::string_view Name;
    int LockKey;
    ECompletionType Goal;
};

// The routines keep references to these entries, so the array must live as long as the program
// does.
constexpr DungeonKind Kinds[]{{EDungeonType::Treasure, "Gold", 13, ECompletionType::DungeonClearAtTreasure},
                              {EDungeonType::Enchant, "Enchant", 14, ECompletionType::DungeonClearAtEnchant},
                              {EDungeonType::Magic, "Magic", 20, ECompletionType::DungeonClearAtMagic},
                              {EDungeonType::Pet, "Pet", 15, ECompletionType::DungeonClearAtPet},
                              {EDungeonType::Holy, "Holy", 21, ECompletionType::DungeonClearAtHoly}};

constexpr double GlancePeriod = 60;
constexpr double ChallengePeriod = 30;
constexpr double GainWorthATry = 1.05;
constexpr double GainWorthAVisit = 1.25;
constexpr TimeSpan TimeBetweenTries = std::chrono::minutes(3);
constexpr TimeSpan TimeBetweenVisits = std::chrono::minutes(25);
constexpr double LongestStay = 3600;

bool IsInStageScene() { return Scenes::ActiveName() == scene_names::Stage && StartupState::IsLoadCompleted(); }

// False outside the stage scene and during a load, so neither delving nor sweeping starts from
// within a dungeon.
bool IsOpen(const DungeonKind& kind) {
    const auto& lock = Row<ContentLockDataTable>(kind.LockKey);
    return IsInStageScene() && !ShouldLock(lock.LockType, lock.LockValue);
}

// The callers take the front and the back of this list, so it must not be empty.
const std::vector<int>& LevelsOf(const DungeonKind& kind) {
    return Table<DungeonDataTable>().KeysOfDungeonType.at(kind.Type);
}

bool IsCleared(int key) { return DungeonRewardSystem::Instance().IsClearedDungeon(key); }

// Gives the path of the kind's card.
std::string OpenCard(Bot& bot, const DungeonKind& kind) {
    bot.Tap("Button_Dungeons");
    bot.Tap("DungeonEnterPopupView/Toggle_" + std::string(kind.Name));
    return "DungeonEnterPopupView/Card_" + std::string(kind.Name);
}

// Level after level, until one is too hard.
void Delve(Bot& bot, const DungeonKind& kind) {
    const std::string card = OpenCard(bot, kind);
    bot.Tap(card + "/Toggle_CheckBox");
    bot.Tap(card + "/Button_Start");
    // The stage scene is still the active one right after the tap. Without this wait for leaving
    // it, the next one would end at once.
    bot.WaitUntil([] { return !IsInStageScene(); }, "the way into the dungeon", 10);
    bot.WaitUntil(IsInStageScene, "the way back", LongestStay);
}

// When a fight was last tried, and how strong the hero was then.
class LastTry {
public:
    void Note() {
        _time = DateTime::Now();
        _attack = Attack();
    }
    bool IsOlderThan(TimeSpan span) const { return DateTime::Now() >= _time + span; }
    // Strictly more: after a try at 1000 damage, a factor of 1.25 asks for more than 1250.
    bool IsOutgrownBy(double factor) const { return Attack() > _attack * factor; }

private:
    static const BigWrapper& Attack() { return StatSystem::Instance().FinalDamage().Value(); }

    DateTime _time;
    BigWrapper _attack;
};

// As soon as the dungeon opens, and from then on whenever the hero has grown enough for another level.
Routine Delving(const DungeonKind& kind) {
    // Shared, because both lambdas need the same record and it must outlive this call.
    const auto last = std::make_shared<LastTry>();
    return {"dungeon",
            GlancePeriod,
            [&kind, last](Bot&) {
                // Once the last level is cleared, there is nothing left to delve for.
                if (!IsOpen(kind) || IsCleared(LevelsOf(kind).back())) return false;
                // For a quest, three minutes since the last try are enough. Without one, 25
                // minutes must have passed and the damage must have grown by more than a quarter.
                if (IsQuestAsking(kind.Goal)) return last->IsOlderThan(TimeBetweenTries);
                return last->IsOlderThan(TimeBetweenVisits) && last->IsOutgrownBy(GainWorthAVisit);
            },
            [&kind, last](Bot& bot) {
                Delve(bot, kind);
                // Not reached when Delve throws, so a visit that broke off leaves the record as it
                // was, and only the habit's period delays the next.
                last->Note();
            },
            {kind.Goal}};
}

// A lost fight pays nothing, so the next try waits until the hero is stronger or has farmed for a while.
Routine Challenging() {
    const auto last = std::make_shared<LastTry>();
    return {"challenge", ChallengePeriod,
            [last](Bot&) {
                // Either growth or time is enough here, while delving without a quest needs both.
                return IsInStageScene() && StageSystem::Instance().IsRepeatMode.Value() &&
                       (last->IsOutgrownBy(GainWorthATry) || last->IsOlderThan(TimeBetweenTries));
            },
            [last](Bot& bot) {
                bot.Tap("StageRepeatView/Toggle_Repeat");
                last->Note();
            }};
}

void Sweep(Bot& bot, const DungeonKind& kind) {
    bot.Tap(OpenCard(bot, kind) + "/Button_Skip");
    bot.Tap("DungeonSweepRewardPopupView/Button_Max");
    bot.Tap("DungeonSweepRewardPopupView/Button_Sweep");
}

// The first level is enough, as a sweep does not need the whole dungeon cleared. The item is
// checked too, so the popup is not opened for nothing.
bool CanSweep(const DungeonKind& kind) {
    return IsOpen(kind) && IsCleared(LevelsOf(kind).front()) &&
           InventorySystem::Instance().ContainsItem(GetSweepItemKey(kind.Type), 1);
}

}  // namespace

// The defeat popup needs no routine: the back key closes it.
void AddBattleRoutines(std::vector<Routine>& routines) {
    routines.push_back(Challenging());
    for (const DungeonKind& kind : Kinds) {
        routines.push_back(Delving(kind));
        routines.push_back(
            {"sweep", GlancePeriod, [&kind](Bot&) { return CanSweep(kind); }, [&kind](Bot& bot) { Sweep(bot, kind); }});
    }
}

}  // namespace lf::playtest
