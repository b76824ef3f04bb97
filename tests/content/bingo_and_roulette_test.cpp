/*
 * Plays the bingo and roulette of the festival event and compares what is paid, counted and kept
 * with the data tables. Rewards are added up from the rows, so new amounts in a table need no
 * change here. Restarts and scene changes come between plays because progress has to survive the
 * save. Two tests also drive a board or a reward slot directly, apart from the running system.
 */
#include "content/events/bingo_event_system.h"
#include "content/events/roulette_system.h"
#include "contracts/ads_events.h"
#include "contracts/save_keys.h"
#include "data/tables/event_tables.h"
#include "growth/profile/player_info_system.h"
#include "online/online_fixture.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using Totals = std::map<int, BigWrapper>;

class FestivalTest : public GrowthFixture {
protected:
    void MakeMoreSystems() override {
        // Signs in while no player info exists yet, before the systems below are made.
        if (!PlayerInfoSystem::HasInstance()) SignInForTest(*engine, "Wick");
        Make<PlayerInfoSystem>();
        Make<RouletteSystem>();
        Make<BingoEventSystem>();
    }

    static BingoEventSystem& Bingo() { return BingoEventSystem::Instance(); }
    static RouletteSystem& Roulette() { return RouletteSystem::Instance(); }
    // Runs the task to its end and gives the key won, or NoSpin when the spin was refused.
    int Spin(EPlayType type) { return Await(Roulette().TryGetSpinKey(type)); }
    // Uses up the free plays of bingo and of the roulette, and counts them.
    std::pair<int, int> PlayAllFree() {
        // Each success uses up a play, so both loops end at the first refusal. Bingo comes first
        // in the pair, the roulette second.
        std::pair<int, int> plays;
        while (Bingo().TryCanBingo(EPlayType::Free)) ++plays.first;
        while (Spin(EPlayType::Free) != RouletteSystem::NoSpin) ++plays.second;
        return plays;
    }
};

TEST_F(FestivalTest, EachBoardPaysEveryCellAndLineOnceAndEachBoardRewardIsPaidOnceAcrossRestarts) {
    constexpr int Boards = 3;
    StartScene();
    // Gold is held from the start, so the opening amount has to be part of the sum.
    Totals expected{{item_keys::Gold, Held(item_keys::Gold)}};
    for (int play = 1; play <= Boards * BingoBoardConfig::CellCount; ++play) {
        Bingo().ActiveRandomBingoSlot();
        // Restarts in the middle of boards, at plays 12, 24, 36 and so on, and also right after
        // play 25, when the first board has just been filled.
        if (play % 12 == 0 || play == BingoBoardConfig::CellCount) RestartGame();
    }
    EXPECT_EQ(Bingo().CurrentBingoProgressConfig().BingoClearCount, Boards);
    EXPECT_EQ(Bingo().CurrentBingoAllClearCount.Value(), Boards);
    EXPECT_FALSE(Bingo().AllClear.Value());
    // The third board is full too, and an empty one has already taken its place.
    EXPECT_TRUE(std::ranges::none_of(Bingo().Board().Slots(), &BingoBoardSlot::IsCollected));

    for (const auto& [key, row] : Table<EventBingoDataTable>().Fields) {
        expected[row.RewardGoodsItemID01] += Boards * row.RewardGoodsItemCount01;
    }
    for (const auto& [key, row] : Table<EventBingoRewardDataTable>().Fields) {
        // A line reward is due again on each board, three times here. Any other reward is due once
        // if its count has been reached: the comparison gives 1 or 0.
        const int times = row.Type == EBingoRewardType::LineReward ? Boards : row.BingoClearCount <= Boards;
        expected[row.RewardGoodsItemID01] += times * row.RewardGoodsItemCount01;
    }
    for (const auto& [item, count] : expected) EXPECT_EQ(Held(item), count) << item;
}

TEST_F(FestivalTest, TheBoardCountsEachNewLineOnceAndALoadedBoardFindsItsLinesWithoutCountingThem) {
    StartScene();
    // The test's own counters, so the board can be watched without the event system.
    Reactive<int> lines;
    const Reactive<int> boards;
    Reactive<bool> allClear;
    BingoBoard board(lines, boards, allClear);
    // Keys start at 1, slots at 0.
    const auto cell = [&board](int key) -> BingoBoardSlot& { return board.Slots().at(key - 1); };
    const auto mark = [&](int key) {
        const BingoPrize prize = cell(key).OnCollected(true);
        board.CheckBingo();
        return prize;
    };
    // Key 8 is slot 7 in rows of five: 7 / 5 = 1 is the ColumIndex and 7 % 5 = 2 the RowIndex.
    EXPECT_EQ(std::pair(cell(8).ColumIndex(), cell(8).RowIndex()), std::pair(1, 2));
    // Marks the middle row, the middle column and both diagonals except for the centre, key 13, so
    // no line is complete yet.
    for (const int key : {11, 12, 14, 15, 3, 8, 18, 23, 1, 7, 19, 25, 5, 9, 17, 21}) mark(key);
    EXPECT_EQ(lines.Value(), 0);
    const auto& centre = Row<EventBingoDataTable>(13);
    EXPECT_EQ(mark(13), BingoPrize(centre.RewardGoodsItemID01, centre.RewardGoodsItemCount01));
    // A second mark pays nothing, and the check that follows it must not count the four lines
    // again.
    EXPECT_EQ(mark(13), BingoPrize(0, 0));
    EXPECT_EQ(lines.Value(), 4);
    EXPECT_TRUE(cell(1).IsCleared());
    EXPECT_FALSE(cell(2).IsCleared());

    BingoBoardConfig stored;
    // Fills the first and third rows, keys 1 to 5 and 11 to 15. Marks from before the load must be
    // gone.
    stored.BingoProgress[0].fill(true);
    stored.BingoProgress[2].fill(true);
    board.LoadBingoBoard(stored);
    // Still the 4 from before: loading marks the two full rows as cleared but adds nothing to the
    // counter.
    EXPECT_EQ(lines.Value(), 4);
    for (int key = 1; key <= BingoBoardConfig::CellCount; ++key) {
        const bool isInFullRow = key <= 5 || (key >= 11 && key <= 15);
        EXPECT_EQ(cell(key).IsCollected(), isInFullRow) << key;
        EXPECT_EQ(cell(key).IsCleared(), isInFullRow) << key;
    }

    int plays = 0;
    // Ends when no open cell is left and the pointer is null. Ten of 25 cells are loaded, so there
    // are 15 plays.
    for (BingoBoardSlot* open = board.GetRandomSlot(); open; open = board.GetRandomSlot(), ++plays) {
        EXPECT_FALSE(allClear.Value());
        open->OnCollected(true);
        board.CheckBingo();
    }
    EXPECT_EQ(plays, 15);
    EXPECT_TRUE(allClear.Value());
    EXPECT_EQ(lines.Value(), 4 + 10);  // the three other rows, every column and both diagonals
    board.ResetBingo();
    EXPECT_EQ(lines.Value(), 0);
    EXPECT_FALSE(allClear.Value());
    EXPECT_TRUE(std::ranges::none_of(board.Slots(), &BingoBoardSlot::IsCollected));
}

TEST_F(FestivalTest, ARewardSlotPaysOnceWhenItsCountIsReachedAndAStoredFullBoardIsReplacedAtLoad) {
    const auto& rewards = Table<EventBingoRewardDataTable>().Fields;
    // Looks up the first line reward by type, so the test depends on no particular key.
    const auto line =
        std::ranges::find(rewards, EBingoRewardType::LineReward, [](const auto& e) { return e.second.Type; });
    ASSERT_NE(line, rewards.end());
    const auto& [key, row] = *line;
    BingoRewardSlot slot;
    slot.InitRewardSlot(key);
    // One short of the count pays nothing and must not mark the slot as used.
    EXPECT_EQ(slot.OnRequestReward(row.BingoClearCount - 1), BingoPrize(0, 0));
    EXPECT_FALSE(slot.IsRewarded());
    EXPECT_EQ(slot.OnRequestReward(row.BingoClearCount),
              BingoPrize(row.RewardGoodsItemID01, row.RewardGoodsItemCount01));
    EXPECT_TRUE(slot.IsRewarded());
    EXPECT_EQ(slot.OnRequestReward(row.BingoClearCount + 1), BingoPrize(0, 0));

    // A grid filled to the last cell, saved with two boards already counted.
    BingoBoardConfig full{.BingoLineRewardCount = 0, .BingoClearCount = 2};
    for (auto& boardRow : full.BingoProgress) boardRow.fill(true);
    SaveManager::TrySet(save_keys::BingoBoardConfig, full);
    // Stored as the current event, or the load would treat the progress as that of an older one.
    SaveManager::TrySet(save_keys::BingoEventId, BingoEventSystem::CurrentEventId);
    StartScene();
    EXPECT_TRUE(std::ranges::none_of(Bingo().Board().Slots(), &BingoBoardSlot::IsCollected));
    EXPECT_FALSE(Bingo().AllClear.Value());
    // The full board is replaced without being counted a third time.
    EXPECT_EQ(Bingo().CurrentBingoAllClearCount.Value(), 2);
    for (const BingoRewardSlot& boardReward : Bingo().ClearRewardSlots()) {
        // Whether a board reward was paid follows from the stored count of 2. Slots without a
        // reward stay unmarked.
        EXPECT_EQ(boardReward.IsRewarded(),
                  boardReward.RewardIndex() != BingoRewardSlot::NoReward && boardReward.RewardNum() <= 2);
    }
    for (const BingoRewardSlot& lineReward : Bingo().LineRewardSlots()) EXPECT_FALSE(lineReward.IsRewarded());
}

TEST_F(FestivalTest, ANewEventDropsCoinsAndCountersButKeepsTheGrid) {
    StartScene();
    Give(item_keys::BingoCoin, 5);
    Give(item_keys::RouletteCoin, 5);
    // 49 plays are one full board of 25 and 24 cells of the next, which leaves one open.
    for (int play = 0; play < 49; ++play) Bingo().ActiveRandomBingoSlot();
    ChangeScene();
    // The same event is still on, so a scene change leaves the coins alone.
    EXPECT_EQ(Held(item_keys::BingoCoin) + Held(item_keys::RouletteCoin), 10);

    // Makes the save look like one from another event.
    SaveManager::TrySet(save_keys::BingoEventId, 1);
    SaveManager::TrySet(save_keys::RouletteEventId, 1);
    ChangeScene();
    // Once more, so that the result must also hold after being saved and loaded.
    ChangeScene();
    // With the coins gone, neither game can be played for its normal price.
    EXPECT_FALSE(Bingo().TryCanBingo(EPlayType::Normal));
    EXPECT_EQ(Spin(EPlayType::Normal), RouletteSystem::NoSpin);
    const BingoBoardConfig& board = Bingo().CurrentBingoProgressConfig();
    EXPECT_EQ(board.BingoClearCount + board.BingoLineRewardCount, 0);
    // The open cell from the 49 plays is still the same single one: the grid was kept.
    EXPECT_EQ(board.OpenCells().size(), 1u);
}

TEST_F(FestivalTest, FreePlaysComeBackOnlyWithALaterDay) {
    constexpr std::pair All{3, 3};
    constexpr std::pair None{0, 0};
    StartScene();
    engine->StepFor(1.1);  // the first check of the day, which finds no day in the save
    EXPECT_EQ(PlayAllFree(), All);
    // No shift, two days back, then a day forward twice. The clock never gets past the day on
    // which the plays were used.
    for (const auto away : {0h, -48h, 24h, 24h}) {
        RestartGame(away);
        engine->StepFor(1.1);
        EXPECT_EQ(PlayAllFree(), None) << away.count();
    }
    // The clock moves while the game runs, so a new day must be noticed without a restart.
    Time::ShiftDateTime(24h);
    engine->StepFor(1.1);
    EXPECT_EQ(PlayAllFree(), All);
}

TEST_F(FestivalTest, AnAdvertisementSpinIsSpentOnlyWhenItWasWatched) {
    StartScene();
    Heard<ads_events::OnRequestShowAd> ads;
    for (const bool wasWatched : {false, true}) {
        Task<int> spin = Roulette().TryGetSpinKey(EPlayType::Ads);
        // The test answers in place of the advertisement. The spin cannot finish before this call.
        ads.back().OnAdsWatchedAction(wasWatched);
        EXPECT_EQ(Await(std::move(spin)) != RouletteSystem::NoSpin, wasWatched);
        // Three spins at first: the unwatched one leaves 3, the watched one 2.
        EXPECT_EQ(Roulette().LeftAdSpinCount().Value(), wasWatched ? 2 : 3);
    }
}

}  // namespace
}  // namespace lf
