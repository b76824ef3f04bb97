/*
 * Plays stages from start to end and checks what follows: waves and boss, rewards, defeat, the
 * choice of the next stage, switches in mid-course and long unattended play. Most tests set the
 * best stage, ask the stage system for a stage, and then wait for its events on the bus. An event
 * log hears what comes after it is made, so it has to stand before the action it watches. A stage
 * key is the chapter times 100 plus the stage, with 50 stages to a chapter, so 150 is followed by
 * 201.
 */
#include <set>

#include "battle/spawning/monster_mulitple_pooller.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "battle/stage/wave_system.h"
#include "contracts/hud_events.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "engine/core/random.h"
#include "journeys/battle_journey.h"
#include "kit/damage/health.h"
#include "kit/level_manager.h"
#include "online/platform/game_service.h"

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class StageJourney : public BattleJourney {
protected:
    static StageSystem& Stages() { return StageSystem::Instance(); }
    static StageRewardSystem& Rewards() { return StageRewardSystem::Instance(); }

    // Waits for an end that comes after the call; one already published is missed. The event is
    // returned by value because the log goes with the function.
    StageSystem::OnStageEnded WaitForEnd(double seconds = 120) {
        const EventLog<StageSystem::OnStageEnded> ends;
        WaitUntil([&] { return !ends.empty(); }, "the end of the stage", seconds);
        return ends.front();
    }
    // Can be called right after StopAndStartAt, because the change is published in a later frame
    // and not within that call.
    int WaitForNextStage() {
        const EventLog<StageSystem::OnStageChanged> starts;
        WaitUntil([&] { return !starts.empty(); }, "the next stage", 15);
        return starts.front().StageKey;
    }
    // A stage has several waves, and killing one brings on the next, so this repeats until the
    // stage ends. The end has been published by the time it returns: wait for the next stage
    // afterwards, not for an end.
    void WinStage() {
        const EventLog<StageSystem::OnStageEnded> ends;
        while (ends.empty()) KillAllMonsters();
    }
};

TEST_F(StageJourney, ANewPlayerClearsTheFirstStageHandsOff) {
    const EventLog<inventory_events::OnRequestAddItem> grants;
    const EventLog<hud_events::OnRequestShowStageFirstClearPopup> popups;
    const BigWrapper gold = Owned(item_keys::Gold);

    const auto end = WaitForEnd(90);
    EXPECT_EQ(end.StageEndType, EStageEndType::Clear);
    EXPECT_TRUE(end.IsFirst);
    EXPECT_EQ(Rewards().BestStage().Value(), 101);
    // The bonus multiplies the row's gold, so 100 with a bonus of 0.2 would give 120. Exact
    // equality also means that nothing else paid gold during the stage.
    EXPECT_EQ(Owned(item_keys::Gold) - gold,
              (1 + StatSystem::Instance().AddGold()) * Row<StageRewardDataTable>(101).StageRewardGold);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].RewardItems, GrantedBy("stageReward", grants));
    EXPECT_EQ(WaitForNextStage(), 102);
}

// Each run has a driver of its own. The extra number drawn at the end also catches runs whose
// printed state agrees but which have used the random source differently.
TEST(StageReplay, TheSameSeedGivesTheSameState) {
    const auto play = [](std::uint64_t seed) {
        Driver driver({.Game = {.Engine = {.Seed = seed}}});
        const std::string state = RunScript(driver, "start\nwait 100\nstate");
        return std::pair(state, Random::Source().Next());
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(StageJourney, WavesChangeSidesAndTheBossGetsTheFullTime) {
    const EventLog<SpawnerSystem::OnMonsterSpawned> spawns;
    const EventLog<hud_events::OnRequestShowBossWarning> warnings;
    const StageDataField& stage = Stages().CurrentStageRecord();
    const auto waveSize = static_cast<size_t>(stage.MobCount01 + stage.MobCount02);
    Wait(1);
    KillAllMonsters();
    // Asserted, because the checks below index into the log.
    ASSERT_EQ(spawns.size(), waveSize);
    for (const auto& monster : spawns) EXPECT_LT(monster.MonsterPosition.z, 0);

    KillAllMonsters();
    // The log now holds one wave, then the boss, then the mobs that come with it. With waves of 5
    // that is 11 entries, the boss at index 5.
    ASSERT_EQ(spawns.size(), 2 * waveSize + 1);
    EXPECT_TRUE(spawns[waveSize].IsBoss);
    EXPECT_GT(spawns.back().MonsterPosition.z, 0);
    EXPECT_EQ(warnings.size(), 1);
    Wait(0.2);
    // More than a second has passed since the test began, so a timer that had been running all
    // along would fail this.
    EXPECT_GT(Stages().StageTimer().CurrentTimeRemain(), stage.ClearTime - 0.5);
}

TEST_F(StageJourney, WhatFollowsAClear) {
    // Best is the best stage before the fight, Played the one that is won. Next and IsNextRepeated
    // are what should follow.
    struct Case {
        const char* Name;
        int Best, Played;
        bool IsRepeatMode;
        int Next;
        bool IsNextRepeated;
    };
    // In the fourth case the win raises the best stage from 112 to 113, and repeat mode goes back
    // to 110, the nearest repeatable stage. In the last case nothing comes after 2050, so it is
    // repeated and the mode switches itself on.
    for (const Case& each : std::initializer_list<Case>{
             {"the next chapter", 149, 150, false, 201, false},
             {"an old stage in challenge mode", 120, 105, false, 121, false},
             {"a repeatable stage again", 120, 105, true, 105, true},
             {"the repeatable stage before the best", 112, 113, true, 110, true},
             {"the end of the road", 2049, 2050, false, 2050, true},
         }) {
        SCOPED_TRACE(each.Name);
        Rewards().SetBestStage(each.Best);
        Stages().StopAndStartAt(each.Played);
        ASSERT_EQ(WaitForNextStage(), each.Played);
        // Set once the switch is over and before the win, so that the switch cannot change it
        // again before the clear takes it into account.
        Stages().IsRepeatMode.Set(each.IsRepeatMode);
        WinStage();
        EXPECT_EQ(WaitForNextStage(), each.Next);
        EXPECT_EQ(Stages().IsRepeatMode.Value(), each.IsNextRepeated);
    }
}

TEST_F(StageJourney, TheWaitAndTheFadesAfterAClearCanBeShortened) {
    Stages().SetStageClearVfx(0, 0.1f);
    // Given in seconds and read back in milliseconds: 0.1 s is 100.
    EXPECT_EQ(Stages().FadeDuration(), 100);
    WinStage();
    const double cleared = Time::Now();
    WaitForNextStage();
    EXPECT_LT(Time::Now() - cleared, 1) << "rather than 2 s and a fade of 0.5 s";
}

TEST_F(StageJourney, OnlyTheChallengeStageAndRecentRepeatableOnesCanBeEntered) {
    EXPECT_TRUE(Rewards().CanEnterStage(101));
    // Going back from the first stage of a chapter leads to the last of the chapter before.
    EXPECT_EQ(StageRewardSystem::CalculateToPreviousStage(201), 150);

    Rewards().SetBestStage(1234);
    // With 1234 as the best stage, 1235 is the challenge, while 1230 and 705 are repeatable and
    // recent enough.
    for (const int key : {1235, 1230, 705}) EXPECT_TRUE(Rewards().CanEnterStage(key)) << key;
    // In turn: beyond the challenge, repeatable but not reached yet, reached but not repeatable,
    // too long ago, and past the end of the chapter.
    for (const int key : {1236, 1240, 1233, 650, 1251}) EXPECT_FALSE(Rewards().CanEnterStage(key)) << key;
    EXPECT_EQ(Stages().FindRepeatStage(), 1230);
    // Asked for a stage older than the recent range, it gives the oldest one still open, 701.
    EXPECT_EQ(Stages().FindRepeatStage(303), 701);
}

TEST_F(StageJourney, AfterADefeatPlayResumesOnARepeatableStage) {
    Rewards().SetBestStage(537);
    Stages().StopAndStartAt(538);
    WaitForNextStage();
    // Who hears of the defeat still finds the field as it was; it is cleared right after.
    size_t monstersAtTheEnd = 0;
    const Subscription watch = EventBus::Listen<StageSystem::OnStageEnded>(
        [&] { monstersAtTheEnd = SpawnerSystem::Instance().Monsters().size(); });
    EXPECT_EQ(WaitForEnd().StageEndType, EStageEndType::PlayerDead);
    EXPECT_GT(monstersAtTheEnd, 0);
    EXPECT_THAT(SpawnerSystem::Instance().Monsters(), IsEmpty());

    // Starting from a BigWrapper keeps the product, 10 to the 18th, out of plain int, where it
    // would overflow. With so much health the hero survives, and the next defeat comes from the
    // clock.
    Boost(EStats::HP, BigWrapper(1'000'000'000) * 1'000'000'000);
    EXPECT_EQ(WaitForNextStage(), 535);
    EXPECT_TRUE(Stages().IsRepeatMode.Value());
    EXPECT_EQ(WaitForEnd().StageEndType, EStageEndType::TimeOver);
    // Losing on a repeatable stage steps down to the one before it, from 535 to 530, rather than
    // trying the same one again.
    EXPECT_EQ(WaitForNextStage(), 530);
}

TEST_F(StageJourney, OfSeveralStageSwitchesTheLatestWinsWheneverTheyCome) {
    const EventLog<StageSystem::OnStageChanged> starts;
    const EventLog<StageSystem::OnStageEnded> ends;
    // The first request, for 140, must leave no trace in the log. The wait after the change gives
    // a belated second start the time to show itself.
    const auto switchTwice = [this](int key) {
        Stages().StopAndStartAt(140);
        Stages().StopAndStartRepeatAt(key);
        WaitForNextStage();
        Wait(1.5);
    };

    switchTwice(105);  // in a fight
    WinStage();
    switchTwice(110);  // behind the clear popup
    Stages().StopAndStartAt(301);
    // The key already reads 301 while the monsters load, before OnStageChanged is published. The
    // switch that follows lands in that gap, so 301 is missing from the starts.
    WaitUntil([] { return Stages().CurrentStageKey.Value() == 301; }, "the loading of new monsters");
    switchTwice(115);

    const auto key = [](int value) { return Field(&StageSystem::OnStageChanged::StageKey, value); };
    const auto by = [](EStageEndType type) { return Field(&StageSystem::OnStageEnded::StageEndType, type); };
    EXPECT_THAT(starts, ElementsAre(key(105), key(110), key(115)));
    // Three ends for four stages left: the switch behind the popup finds its stage already ended,
    // and 301 was left before it began.
    EXPECT_THAT(ends,
                ElementsAre(by(EStageEndType::ForceQuit), by(EStageEndType::Clear), by(EStageEndType::ForceQuit)));
}

// Climbing the stages in one scene meets monster after monster; the pool keeps only those of the stage being fought.
TEST_F(StageJourney, TheMonsterPoolHoldsOnlyTheModelsOfTheCurrentStage) {
    const auto pooled = [] {
        std::set<std::string> names;
        int copies = 0;
        for (const auto& entry : SpawnerSystem::Instance().MonsterPool().Pool()) {
            names.insert(entry.Template->Name);
            copies += static_cast<int>(entry.Copies.size());
        }
        return std::pair(names, copies);
    };
    // Works out from the tables which models a stage needs. A mob without a row or with the
    // resource "0" has none. The name is the part after the last slash, and an id without a slash
    // is taken whole, since npos + 1 wraps to 0.
    const auto modelsOf = [](int key) {
        const StageDataField& stage = Row<StageDataTable>(key);
        std::set<std::string> names;
        for (const int mob : {stage.MobID01, stage.MobID02, stage.BossMobID}) {
            const auto* row = FindRow<MonsterDataTable>(mob);
            if (row && row->ResourceId != "0") names.insert(row->ResourceId.substr(row->ResourceId.rfind('/') + 1));
        }
        return names;
    };

    std::set<std::string> met;
    int mostCopies = 0;
    for (const int key : {140, 201, 301, 110, 240, 105}) {
        Stages().StopAndStartAt(key);
        const int started = WaitForNextStage();
        const auto [names, copies] = pooled();
        // Compared with the stage that really started, which need not be the one asked for.
        EXPECT_EQ(names, modelsOf(started)) << "stage " << started;
        met.merge(modelsOf(started));
        mostCopies = std::max(mostCopies, copies);
        Wait(1.5);
    }
    // A stage has at most three models, so more than six means that the tour met more than two
    // stages' worth. Otherwise the limit below would prove little.
    EXPECT_GT(met.size(), 3 * 2);
    // The pools may grow with a crowd, but not with the number of models met before.
    EXPECT_LE(pooled().second, mostCopies);
}

TEST_F(StageJourney, AStageWithoutARowIsNeitherStartedNorSavedNorPaid) {
    Rewards().SetBestStage(107);
    Stages().StopAndStartRepeatAt(9999);
    EXPECT_EQ(WaitForNextStage(), 105);

    // Written straight into the save, past the stage system, to see what a return after an hour
    // away makes of such a key.
    SaveManager::TrySet(save_keys::CurrentStage, 9999);
    const BigWrapper gold = Owned(item_keys::Gold);
    ComeBackAfter(3600);
    EXPECT_EQ(Stages().CurrentStageKey.Value(), 105);
    EXPECT_EQ(Owned(item_keys::Gold), gold);
}

TEST_F(StageJourney, WithNothingRepeatableTheLastStageIsPlayedAgain) {
    constexpr int LastStage = 2050;
    Stages().StopAndStartAt(LastStage);
    WaitForNextStage();
    // A copy of the table, changed and then put in its place. Without stage types no stage counts
    // as repeatable.
    auto rewards = Table<StageRewardDataTable>().Fields;
    for (auto& [key, row] : rewards) row.StageType = {};
    DatabaseManager::Instance().Substitute<StageRewardDataTable>(rewards);
    WinStage();
    EXPECT_EQ(WaitForNextStage(), LastStage);
}

TEST_F(StageJourney, OnlyReachingTheEndOfChapterThreeAsksForAReview) {
    // 351 lies beyond the mark and asks for nothing; it takes exactly 350.
    for (const int best : {349, 351, 350}) Rewards().SetBestStage(best);
    EXPECT_EQ(GameService::Get().ReviewRequests(), 1);
    ComeBackAfter(0);
    // Asserted, because a lost save would also give zero requests. Loading 350 is not the same as
    // reaching it.
    ASSERT_EQ(Rewards().BestStage().Value(), 350);
    EXPECT_EQ(GameService::Get().ReviewRequests(), 0);
}

// A wave that is stuck shows as a time-out, which a hero of this strength never meets otherwise.
TEST_F(StageJourney, LongHourOfSwitchesAndDefeatsLeavesNoWaveStuck) {
    MakeHeroMighty();
    const EventLog<StageSystem::OnStageEnded> ends;
    // A fixed seed, so that a failure can be played again.
    RandomSource whim(3);
    for (const double start = Time::Now(); Time::Now() - start < 3600;) {
        const int choice = whim.Range(0, 10);
        // Short waits for choices 0 to 3 put switches into fades and loading; the longer ones let
        // fights run their course.
        Wait(whim.Range(0.0f, choice < 4 ? 1.2f : 40.0f));
        if (choice < 5) Stages().StopAndStartAt(MakeStageKey(whim.Range(1, 3), whim.Range(1, 51)));
        if (choice == 5) LevelManager::FindPlayer()->GetHealth()->Kill();
        if (choice == 6) KillAllMonsters();
        // Keeps the best stage at 220 or below, however many stages are won in the hour.
        Rewards().SetBestStage(std::min(Rewards().BestStage().Value(), 220));
    }

    const auto count = [&](EStageEndType type) {
        return std::ranges::count(ends, type, &StageSystem::OnStageEnded::StageEndType);
    };
    EXPECT_EQ(count(EStageEndType::TimeOver), 0);
    // The lower limits show that the hour really contained enough of each kind of end for the
    // absence of time-outs to mean something.
    EXPECT_GT(count(EStageEndType::Clear), 60);
    EXPECT_GT(count(EStageEndType::PlayerDead), 5);
    EXPECT_GT(count(EStageEndType::ForceQuit), 30);
    EXPECT_EQ(WaitForEnd().StageEndType, EStageEndType::Clear);
}

TEST_F(StageJourney, LongHourHandsOffKeepsPlaying) {
    while (Time::Now() < 3600) WaitForEnd(3 * Stages().CurrentStageRecord().ClearTime);
    EXPECT_GT(Rewards().BestStage().Value(), 101);
}

}  // namespace
}  // namespace lf::playtest
