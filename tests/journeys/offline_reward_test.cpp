/*
 * Checks what the game pays for time away, using the first stage, 101, as the yardstick. The tests
 * move the clock, either across a return to the game or while it runs, and compare the growth in
 * owned gold with GoldFor. They read balances before and after, because a player's holdings carry
 * over from one step to the next.
 */
#include "battle/stage/offline_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "journeys/battle_journey.h"

namespace lf::playtest {
namespace {

constexpr int Minute = 60, Hour = 3600;

class OfflineRewardJourney : public BattleJourney {
protected:
    static BigWrapper GoldFor(int seconds) {
        // Time away earns at half the pace of play, and the unfinished clear at the end is
        // dropped. With a ClearTime of 30, ten minutes give 600 / 60 = 10 clears.
        const int clears = seconds / (2 * Row<StageDataTable>(101).ClearTime);
        return BigWrapper(Row<StageRewardDataTable>(101).StageRewardGold) * clears;
    }
};

TEST_F(OfflineRewardJourney, TimeAwayPaysUpToTwentyHours) {
    EXPECT_FALSE(OfflineRewardSystem::Instance().IsShowOfflineReward().Value());

    // Pairs of time away and time paid: thirty hours are cut to twenty, while one minute and a
    // clock set back pay nothing. The first pair fixes the type for the bare braces after it.
    for (const auto [away, paid] :
         {std::pair(10 * Minute, 10 * Minute), {30 * Hour, 20 * Hour}, {Minute, 0}, {-Hour, 0}}) {
        SCOPED_TRACE(away);
        const BigWrapper gold = Owned(item_keys::Gold), diamonds = Owned(item_keys::Diamond);
        ComeBackAfter(away);

        const int diamondsOfOneClear = Row<StageRewardDataTable>(101).RewardItems.at(item_keys::Diamond);
        EXPECT_EQ(Owned(item_keys::Gold) - gold, GoldFor(paid));
        // Diamonds come once per return, however many clears the gold counts.
        EXPECT_EQ(Owned(item_keys::Diamond) - diamonds, paid > 0 ? diamondsOfOneClear : 0);
        EXPECT_EQ(OfflineRewardSystem::Instance().IsShowOfflineReward().Value(), paid > 0);
    }
}

TEST_F(OfflineRewardJourney, AGapInTheRunningGamePaysOnceAndWithoutBonuses) {
    Boost(EStats::GetGoldPer, 10'000);
    const BigWrapper gold = Owned(item_keys::Gold);
    ShiftClock(Hour);
    Wait(3);
    EXPECT_EQ(Owned(item_keys::Gold) - gold, GoldFor(Hour));

    // Coming back at once must not pay the same hour again.
    ComeBackAfter(0);
    EXPECT_EQ(Owned(item_keys::Gold) - gold, GoldFor(Hour));
}

// A stage that a later table no longer has, as an old or damaged save may hold.
TEST_F(OfflineRewardJourney, AStageWithoutARowPaysNothingAndPlayGoesOn) {
    constexpr int Vanished = 99'999;
    ASSERT_EQ(FindRow<StageDataTable>(Vanished), nullptr);
    SaveManager::TrySet(save_keys::CurrentStage, Vanished);
    const BigWrapper gold = Owned(item_keys::Gold);

    ComeBackAfter(Hour);
    EXPECT_EQ(Owned(item_keys::Gold), gold);
    EXPECT_FALSE(OfflineRewardSystem::Instance().IsShowOfflineReward().Value());
    EXPECT_NE(FindRow<StageDataTable>(StageSystem::Instance().CurrentStageKey.Value()), nullptr);
}

}  // namespace
}  // namespace lf::playtest
