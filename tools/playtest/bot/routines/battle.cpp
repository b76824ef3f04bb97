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
#include "playtest/bot/bot.h"

namespace lf::playtest {
namespace {

struct DungeonKind {
    EDungeonType Type;
    std::string_view Name;
    int LockKey;
};

constexpr DungeonKind Kinds[]{{EDungeonType::Treasure, "Gold", 13},
                              {EDungeonType::Enchant, "Enchant", 14},
                              {EDungeonType::Magic, "Magic", 20},
                              {EDungeonType::Pet, "Pet", 15},
                              {EDungeonType::Holy, "Holy", 21}};

constexpr double GlancePeriod = 60;
constexpr TimeSpan TimeBetweenVisits = std::chrono::minutes(20);
constexpr double LongestStay = 3600;

bool IsInStageScene() { return Scenes::ActiveName() == scene_names::Stage && StartupState::IsLoadCompleted(); }

bool IsOpen(const DungeonKind& kind) {
    const auto& lock = Row<ContentLockDataTable>(kind.LockKey);
    return IsInStageScene() && !ShouldLock(lock.LockType, lock.LockValue);
}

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
    bot.WaitUntil([] { return !IsInStageScene(); }, "the way into the dungeon", 10);
    bot.WaitUntil(IsInStageScene, "the way back", LongestStay);
}

// As soon as the dungeon opens, and from then on whenever the hero has had time to grow.
Routine Delving(const DungeonKind& kind) {
    const auto nextVisit = std::make_shared<DateTime>(DateTime::Now());
    return {"dungeon", GlancePeriod,
            [&kind, nextVisit](Bot&) {
                return DateTime::Now() >= *nextVisit && IsOpen(kind) && !IsCleared(LevelsOf(kind).back());
            },
            [&kind, nextVisit](Bot& bot) {
                Delve(bot, kind);
                *nextVisit = DateTime::Now() + TimeBetweenVisits;
            }};
}

void Sweep(Bot& bot, const DungeonKind& kind) {
    bot.Tap(OpenCard(bot, kind) + "/Button_Skip");
    bot.Tap("DungeonSweepRewardPopupView/Button_Max");
    bot.Tap("DungeonSweepRewardPopupView/Button_Sweep");
}

bool CanSweep(const DungeonKind& kind) {
    return IsOpen(kind) && IsCleared(LevelsOf(kind).front()) &&
           InventorySystem::Instance().ContainsItem(GetSweepItemKey(kind.Type), 1);
}

}  // namespace

// The defeat popup needs no routine: the back key closes it.
void AddBattleRoutines(std::vector<Routine>& routines) {
    routines.push_back({"challenge", GlancePeriod,
                        [](Bot&) { return IsInStageScene() && StageSystem::Instance().IsRepeatMode.Value(); },
                        [](Bot& bot) { bot.Tap("StageRepeatView/Toggle_Repeat"); }});
    for (const DungeonKind& kind : Kinds) {
        routines.push_back(Delving(kind));
        routines.push_back(
            {"sweep", GlancePeriod, [&kind](Bot&) { return CanSweep(kind); }, [&kind](Bot& bot) { Sweep(bot, kind); }});
    }
}

}  // namespace lf::playtest
