/*
 * Plays whole dungeon runs, from the request through loading and fighting to the return to the
 * stage, and checks what each way of ending one pays, records and shows. The fixture enters by
 * raising the start request and then waits on events, so a run is followed through what the game
 * announces and the scenes it loads. One group repeats the same checks for six dungeons; the
 * others pin down stops, chained levels, sweeps and quitting. The last makes many trips and
 * compares stats, listeners, tasks and memory.
 */
#include <malloc.h>

#include "battle/dungeon/dungeon_controllers.h"
#include "battle/dungeon/dungeon_drop.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/dungeon/dungeon_system.h"
#include "contracts/dialog_events.h"
#include "contracts/hud_events.h"
#include "contracts/item_keys.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "engine/platform/assets.h"
#include "engine/scene/object_template.h"
#include "growth/stats/advancement_system.h"
#include "journeys/battle_journey.h"
#include "kit/characters/character.h"
#include "kit/level_manager.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/hud/main/main_menu.h"

namespace lf::playtest {
namespace {

using dungeon_events::OnEndedDungeon;
using testing::IsEmpty;

// A level's key is the first key plus its distance, so FirstEnchant + 1 is the second enchant
// level.
constexpr int FirstEnchant = 100001, FirstGold = 200001, FirstAdvancement = AdvancementDungeonKeyBase + 1;

class DungeonRun : public BattleJourney {
protected:
    using BattleJourney::BattleJourney;

    static DungeonRewardSystem& Rewards() { return DungeonRewardSystem::Instance(); }

    void Enter(int key, bool isAutoEnter = false) {
        TriggerEvent(DungeonSystem::OnRequestStartDungeon{key, isAutoEnter});
        WaitForStart();
    }
    // The log opens here, after the request, so this relies on the start coming later than the
    // request itself. The loading must be over as well, or a test would act behind the loading
    // screen.
    int WaitForStart() {
        const EventLog<DungeonSystem::OnStartedDungeon> starts;
        WaitUntil([&] { return !starts.empty() && StartupState::IsLoadCompleted(); }, "the start of the run");
        return starts.front().DungeonKey;
    }
    // An end raised before this call is not seen. The limit of 90 seconds has to outlast a run
    // that goes to its time limit.
    OnEndedDungeon WaitForEnd() {
        const EventLog<OnEndedDungeon> ends;
        WaitUntil([&] { return !ends.empty(); }, "the end of the run", 90);
        return ends.front();
    }
};

struct Dungeon {
    std::string Scene;
    EDungeonType Type;
    // Only a boss that makes an entrance gets the health bar.
    bool HasBossBar;

    friend void PrintTo(const Dungeon& dungeon, std::ostream* out) { *out << dungeon.Scene; }
};

class EachDungeon : public DungeonRun, public testing::WithParamInterface<Dungeon> {
protected:
    static const std::vector<int>& Levels() { return Table<DungeonDataTable>().KeysOfDungeonType.at(GetParam().Type); }
};

TEST_P(EachDungeon, AClearPaysWhatThePopupShows) {
    const EventLog<inventory_events::OnRequestAddItem> grants;
    const EventLog<reward_events::OnRequestShowWithTimer> popups;
    const EventLog<hud_events::OnRequestShowBossHealthBar> bossBars;
    MakeHeroMighty();
    // With gold boosted, a popup that lists the table's plain amounts would differ from what is
    // granted.
    Boost(EStats::GetGoldPer, 2'500);
    Enter(Levels().front());
    EXPECT_TRUE(Scenes::IsLoaded(GetParam().Scene));

    EXPECT_TRUE(WaitForEnd().IsSuccess);
    EXPECT_EQ(bossBars.size(), GetParam().HasBossBar ? 1 : 0);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].Items, GrantedBy("dungeonReward", grants));
    WaitForScene(scene_names::Stage);
    EXPECT_TRUE(Rewards().IsClearedDungeon(Levels().front()));
}

TEST_P(EachDungeon, ADefeatPaysNothingAndLeadsHome) {
    const EventLog<inventory_events::OnRequestAddItem> grants;
    const EventLog<continue_events::OnRequestShow> popups;
    // Asks for automatic entry too, and the defeat still has to lead to the stage and not on to
    // another run.
    Enter(Levels().back(), true);

    EXPECT_FALSE(WaitForEnd().IsSuccess);
    EXPECT_EQ(popups.size(), 1);
    WaitForScene(scene_names::Stage);
    EXPECT_THAT(GrantedBy("dungeonReward", grants), IsEmpty());
    EXPECT_FALSE(Rewards().IsClearedDungeon(Levels().back()));
    EXPECT_EQ(DungeonRewardSystem::FailedDungeonType(), GetParam().Type);
}

TEST_P(EachDungeon, ATimeOutIsNoClear) {
    // The product is formed as a BigWrapper, as two int factors of 10^9 would overflow. With a
    // boost of 10^18 to health the hero outlasts the clock, so the run ends by time and not by
    // defeat.
    Boost(EStats::HP, BigWrapper(1'000'000'000) * 1'000'000'000);
    Enter(Levels().at(5));
    const double start = Time::Now();
    EXPECT_FALSE(WaitForEnd().IsSuccess);
    EXPECT_GT(Time::Now() - start, DungeonSystem::Instance().CurrentDungeon().ClearTime);
}

INSTANTIATE_TEST_SUITE_P(Dungeons, EachDungeon,
                         testing::Values(Dungeon{"Dungeon_Enchant", EDungeonType::Enchant, false},
                                         Dungeon{"Dungeon_Gold", EDungeonType::Treasure, false},
                                         Dungeon{"Dungeon_Magic", EDungeonType::Magic, true},
                                         Dungeon{"Dungeon_Holy", EDungeonType::Holy, false},
                                         Dungeon{"Dungeon_Pet", EDungeonType::Pet, false},
                                         Dungeon{"Dungeon_Advancement", EDungeonType::Upgrade, true}),
                         [](const auto& info) { return info.param.Scene; });

TEST_F(DungeonRun, TheGoldDungeonPaysByKillsHoweverItEnds) {
    Enter(FirstGold);
    for (int wave = 0; wave < 3; ++wave) KillAllMonsters();
    // The goal is met, so Stop counts as a win, and the ForceStop that follows must not turn it
    // into a failure. ForceStop by itself does fail such a run, as a later test shows.
    DungeonSystem::Instance().Stop();
    DungeonSystem::Instance().ForceStop();

    const OnEndedDungeon end = WaitForEnd();
    EXPECT_TRUE(end.IsSuccess);
    EXPECT_EQ(end.RewardMultiplier, 1.5f);
}

TEST_F(DungeonRun, NoTimeIsLostBehindTheLoadingScreen) {
    TriggerEvent(DungeonSystem::OnRequestStartDungeon{FirstGold, false});
    WaitForScene("Dungeon_Gold");
    const EventLog<DungeonSystem::OnStartedDungeon> starts;
    WaitUntil([] { return !Scenes::IsLoaded(scene_names::Loading); }, "the field");
    // No monster may be about at the moment the loading screen goes; a frame later the run has
    // started.
    EXPECT_THAT(SpawnerSystem::Instance().Monsters(), IsEmpty());
    Step();
    EXPECT_EQ(starts.size(), 1);
}

TEST_F(DungeonRun, ADropFliesToTheHeroButAnOldFlightSparesItsNextUse) {
    Enter(FirstGold);
    SpawnerSystem::Instance().DisposeAll();
    const Vec3 spot = LevelManager::FindPlayer()->Object().Position() + Vec3(0, 0, 10);
    const auto coins = Scenes::FindAll<DropCoin>();
    for (DropCoin* coin : {coins.at(0), coins.at(1)}) coin->Init(spot);
    TriggerEvent(SpawnerSystem::OnGetDroppedObject{});
    Wait(0.5);
    // Half a second into its flight the second coin is hidden and placed anew, as when it is used
    // again. The old flight must neither move nor hide it, while the first coin goes on to arrive
    // and vanish.
    coins[1]->Object().Hide();
    coins[1]->Init(spot);

    Wait(3);
    EXPECT_FALSE(coins[0]->Object().IsActive());
    EXPECT_TRUE(coins[1]->Object().IsActive());
    EXPECT_EQ(coins[1]->Object().Position(), spot);
}

TEST_F(DungeonRun, TheExitFailsTheRunEvenPastItsGoal) {
    const EventLog<OnEndedDungeon> ends;
    Enter(FirstGold);
    for (int wave = 0; wave < 3; ++wave) KillAllMonsters();
    DungeonSystem::Instance().ForceStop();
    WaitForScene(scene_names::Stage);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_FALSE(ends[0].IsSuccess);
}

TEST_F(DungeonRun, AStopWithoutTheDefeatPopupFailsTheRunQuietlyAndOnlyOnce) {
    const EventLog<continue_events::OnRequestShow> popups;
    const EventLog<OnEndedDungeon> ends;
    Enter(FirstGold);
    DungeonSystem::Instance().StopWithOutContinuePopup();
    DungeonSystem::Instance().Stop();
    WaitForScene(scene_names::Stage);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_FALSE(ends[0].IsSuccess);
    EXPECT_THAT(popups, IsEmpty());
}

TEST_F(DungeonRun, TheDefeatPopupKeepsItsShortcutsInSightButTheyLeadNowhere) {
    const EventLog<MainMenuPresenter::OnRequestOpenToggle> toggles;
    Enter(Table<DungeonDataTable>().KeysOfDungeonType.at(EDungeonType::Enchant).back());
    WaitFor("ContinuePopupView", 90);
    EXPECT_TRUE(IsVisible("ContinuePopupView/Button_Drawing"));
    Tap("ContinuePopupView/Button_Growth");
    Tap("ContinuePopupView/Button_Inventory");
    EXPECT_TRUE(IsVisible("ContinuePopupView"));
    Wait(0.6);
    EXPECT_THAT(toggles, IsEmpty());
    WaitForScene(scene_names::Stage);
}

TEST_F(DungeonRun, TheDuelAsksForItsFirstStepOnlyWhenNoRunWasAskedFor) {
    // A template with nothing but the controller puts one on the stage, where no run has been
    // asked for. The scene of the run has a controller of its own, and starting that one must ask
    // for nothing more.
    Assets::Substitute("templates/tests/duel.json", R"({"components": {"DungeonSystemController_Advancement": {}}})");
    const auto& duel =
        Templates::Get("tests/duel").Instantiate().RequireComponent<DungeonSystemController_Advancement>();
    duel.StartDungeon();
    EXPECT_EQ(WaitForStart(), FirstAdvancement);

    const EventLog<DungeonSystem::OnRequestStartDungeon> requests;
    Scenes::FindFirst<DungeonSystemController_Advancement>()->StartDungeon();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(DungeonRun, ARunStoppedWhileLoadingFailsUnderItsKeyAndSpawnsNothing) {
    TriggerEvent(DungeonSystem::OnRequestStartDungeon{FirstGold, false});
    // This catches the run between the making of its systems and its start, when the key has to be
    // known already for the end to carry it.
    WaitUntil(DungeonSystem::HasInstance, "the dungeon's systems");
    const EventLog<SpawnerSystem::OnMonsterSpawned> spawns;
    DungeonSystem::Instance().Stop();

    const OnEndedDungeon end = WaitForEnd();
    EXPECT_EQ(end.DungeonKey, FirstGold);
    EXPECT_FALSE(end.IsSuccess);
    EXPECT_THAT(spawns, IsEmpty());
    WaitForScene(scene_names::Stage);
}

// The first two enchant levels pay a pet besides their own rewards.
class DungeonRunWithAPet : public DungeonRun {
protected:
    DungeonRunWithAPet()
        : DungeonRun({.OnLaunch = [] {
              const auto& items = Table<ItemDataTable>().Fields;
              const auto pet =
                  std::ranges::find_if(items, [](const auto& entry) { return entry.second.Type == EItemTypes::Pet; });
              // A copy, since the table is replaced as a whole: two rows gain a pet and the others
              // stay as they were.
              auto rows = Table<DungeonRewardDataTable>().Fields;
              for (const int key : {FirstEnchant, FirstEnchant + 1}) rows.at(key).RewardItems[pet->first] = 1;
              DatabaseManager::Instance().Substitute<DungeonRewardDataTable>(rows);
          }}) {}
};

TEST_F(DungeonRunWithAPet, OnlyAWonRunThatPaysAPetLightsThePetTab) {
    // The pet won comes last: once it is owned, the pet tab may have a dot of its own for it.
    const struct {
        int Key;
        bool Wins;
        bool Lit;
    } cases[] = {{FirstEnchant + 1, false, false}, {FirstEnchant + 2, true, false}, {FirstEnchant, true, true}};
    MakeHeroMighty();
    // The first case pays a pet but is lost, the second is won but pays none, so neither may light
    // the dot; the third has both.
    for (const auto& [key, wins, lit] : cases) {
        Enter(key);
        EXPECT_FALSE(RedDotSystem::Instance().IsDisplay("PET")) << key;
        // Opened before the kill or the stop, so that an end raised inside either call is caught.
        const EventLog<OnEndedDungeon> ends;
        if (wins) {
            KillAllMonsters();
        } else {
            DungeonSystem::Instance().ForceStop();
        }
        WaitUntil([&] { return !ends.empty(); }, "the end of the run", 90);
        EXPECT_EQ(ends.front().IsSuccess, wins) << key;
        Step();
        EXPECT_EQ(RedDotSystem::Instance().IsDisplay("PET"), lit) << key;
        WaitForScene(scene_names::Stage);
    }
}

TEST_F(DungeonRun, ARewardPopupLeftOpenDoesNotCutTheResultShort) {
    Enter(FirstEnchant);
    // Left open through the win; more than 5 seconds must still pass before the run ends.
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), item_keys::Gold, 1});
    KillAllMonsters();
    const double won = Time::Now();
    WaitForEnd();
    EXPECT_GT(Time::Now() - won, 5);
}

TEST_F(DungeonRun, AutoEnterChainsLevelsUntilTheLast) {
    TriggerEvent(DungeonSystem::OnRequestStartDungeon{12345, false});
    const int last = Table<DungeonDataTable>().KeysOfDungeonType.at(EDungeonType::Enchant).back();
    Enter(last - 1, true);
    KillAllMonsters();
    // No request is made here: the win itself leads into the last level, and after that win there
    // is none to follow, so the hero goes home.
    EXPECT_EQ(WaitForStart(), last);
    KillAllMonsters();
    WaitForScene(scene_names::Stage);
    EXPECT_TRUE(Rewards().IsClearedDungeon(last));
}

TEST_F(DungeonRun, QuittingRightAfterAnAdvancementKeepsItsBonus) {
    const int fourthStep = FirstAdvancement + 10;
    Enter(fourthStep);
    KillAllMonsters();
    WaitForEnd();
    // Comes back without waiting for the stage, so the clear and its bonus must be stored by the
    // time the end is announced. The key is the base plus 11, hence step 11.
    ComeBackAfter(0);
    EXPECT_TRUE(Rewards().IsClearedDungeon(fourthStep));
    EXPECT_EQ(AdvancementSystem::Instance().CurrentAdvancement().Value(), 11);
}

TEST_F(DungeonRun, ASweepTakesExactlyItsTickets) {
    const int ticket = item_keys::TreasureDungeonTicket;
    // Brings the tickets to 3 from any amount; with 5 owned it adds -2.
    TriggerEvent(inventory_events::OnRequestAddItem{ticket, 3 - Owned(ticket), "test"});
    const BigWrapper gold = Owned(item_keys::Gold);
    const EventLog<dialog_events::OnRequestShow> notices;

    // More than the 3 owned, none, and fewer than none: all are refused with the tickets
    // untouched, and one notice is shown for the three calls.
    for (const int refused : {4, 0, -2}) Rewards().Sweep(FirstGold, refused);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(Owned(ticket), 3);

    Rewards().Sweep(FirstGold, 3);
    ComeBackAfter(0);
    EXPECT_EQ(Owned(ticket), 0);
    EXPECT_EQ(Owned(item_keys::Gold) - gold,
              3 * Row<DungeonRewardDataTable>(FirstGold).SweepRewardItems.at(item_keys::Gold));
    EXPECT_EQ(Rewards().UsedSweepCounts().at(EDungeonType::Treasure).Value(), 3);
    EXPECT_FALSE(Rewards().IsClearedDungeon(FirstGold));
}

TEST_F(DungeonRun, LongRunOfFiftyTripsLeavesNothingBehind) {
    const auto makeTrips = [this](int count) {
        for (int trip = 0; trip < count; ++trip) {
            // Six kinds in turn, so the 6 trips before the baseline enter each once and the 54
            // after it nine times.
            Enter(std::array{FirstEnchant, FirstGold, 400001, 500001, FirstAdvancement, 700001}[trip % 6]);
            Wait(1);
            DungeonSystem::Instance().ForceStop();
            WaitForScene(scene_names::Stage);
        }
    };
    const auto stats = [] {
        const StatSystem& hero = StatSystem::Instance();
        return std::tuple(hero.FinalDamage().Value(), hero.HP().Value(), hero.DEF().Value(), hero.ATKSpeed());
    };

    const auto statsBefore = stats();
    makeTrips(6);  // Fills the caches.
    const auto listeners = EventBus::TotalListenerCount();
    const int tasks = LiveTaskCount();
    // Bytes in use on the heap, kept as a double so that the difference below may be negative
    // without wrapping round.
    const double memory = mallinfo2().uordblks;
    makeTrips(54);

    EXPECT_EQ(stats(), statsBefore);
    EXPECT_EQ(EventBus::TotalListenerCount(), listeners);
    // A save or a check for updates may be under way.
    EXPECT_LE(LiveTaskCount(), tasks + 10);
    EXPECT_LE(mallinfo2().uordblks, memory * 1.1);
    RecordProperty("bytes_grown", static_cast<int>(mallinfo2().uordblks - memory));
}

}  // namespace
}  // namespace lf::playtest
