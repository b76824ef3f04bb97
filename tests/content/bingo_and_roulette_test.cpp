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
        if (!PlayerInfoSystem::HasInstance()) SignInForTest(*engine, "Wick");
        Make<PlayerInfoSystem>();
        Make<RouletteSystem>();
        Make<BingoEventSystem>();
    }

    static BingoEventSystem& Bingo() { return BingoEventSystem::Instance(); }
    static RouletteSystem& Roulette() { return RouletteSystem::Instance(); }
    int Spin(EPlayType type) { return Await(Roulette().TryGetSpinKey(type)); }
    // Uses up the free plays of bingo and of the roulette, and counts them.
    std::pair<int, int> PlayAllFree() {
        std::pair<int, int> plays;
        while (Bingo().TryCanBingo(EPlayType::Free)) ++plays.first;
        while (Spin(EPlayType::Free) != RouletteSystem::NoSpin) ++plays.second;
        return plays;
    }
};

TEST(BingoBoard, TheCentreCanCompleteFourLinesAtOnce) {
    BingoBoardConfig board;
    for (const int cell : {11, 12, 14, 15, 3, 8, 18, 23, 1, 7, 19, 25, 5, 9, 17, 21}) board.Collect(cell);
    EXPECT_EQ(board.BingoLineRewardCount, 0);
    EXPECT_FALSE(board.IsCleared(1));
    board.Collect(13);
    board.Collect(13);
    EXPECT_EQ(board.BingoLineRewardCount, 4);
    EXPECT_TRUE(board.IsCleared(1));
    EXPECT_FALSE(board.IsCleared(2));
}

TEST_F(FestivalTest, EachBoardPaysEveryCellAndLineOnceAndEachBoardRewardIsPaidOnceAcrossRestarts) {
    constexpr int Boards = 3;
    StartScene();
    Totals expected{{item_keys::Gold, Held(item_keys::Gold)}};
    for (int play = 1; play <= Boards * BingoBoardConfig::CellCount; ++play) {
        Bingo().ActiveRandomBingoSlot();
        if (play % 12 == 0 || play == BingoBoardConfig::CellCount) RestartGame();
    }
    EXPECT_EQ(Bingo().CurrentBingoProgressConfig().BingoClearCount, Boards);
    EXPECT_EQ(Bingo().CurrentBingoProgressConfig().OpenCells().size(), 25u);

    for (const auto& [key, row] : Table<EventBingoDataTable>().Fields) {
        expected[row.RewardGoodsItemID01] += Boards * row.RewardGoodsItemCount01;
    }
    for (const auto& [key, row] : Table<EventBingoRewardDataTable>().Fields) {
        const int times = row.Type == EBingoRewardType::LineReward ? Boards : row.BingoClearCount <= Boards;
        expected[row.RewardGoodsItemID01] += times * row.RewardGoodsItemCount01;
    }
    for (const auto& [item, count] : expected) EXPECT_EQ(Held(item), count) << item;
}

TEST_F(FestivalTest, ANewEventDropsCoinsAndCountersButKeepsTheGrid) {
    StartScene();
    Give(item_keys::BingoCoin, 5);
    Give(item_keys::RouletteCoin, 5);
    for (int play = 0; play < 49; ++play) Bingo().ActiveRandomBingoSlot();
    ChangeScene();
    EXPECT_EQ(Held(item_keys::BingoCoin) + Held(item_keys::RouletteCoin), 10);

    SaveManager::TrySet(save_keys::BingoEventId, 1);
    SaveManager::TrySet(save_keys::RouletteEventId, 1);
    ChangeScene();
    ChangeScene();
    EXPECT_FALSE(Bingo().TryCanBingo(EPlayType::Normal));
    EXPECT_EQ(Spin(EPlayType::Normal), RouletteSystem::NoSpin);
    const BingoBoardConfig& board = Bingo().CurrentBingoProgressConfig();
    EXPECT_EQ(board.BingoClearCount + board.BingoLineRewardCount, 0);
    EXPECT_EQ(board.OpenCells().size(), 1u);
}

TEST_F(FestivalTest, FreePlaysComeBackOnlyWithALaterDay) {
    constexpr std::pair All{3, 3};
    constexpr std::pair None{0, 0};
    StartScene();
    engine->StepFor(1.1);  // the first check of the day, which finds no day in the save
    EXPECT_EQ(PlayAllFree(), All);
    for (const auto away : {0h, -48h, 24h, 24h}) {
        RestartGame(away);
        engine->StepFor(1.1);
        EXPECT_EQ(PlayAllFree(), None) << away.count();
    }
    Time::ShiftDateTime(24h);
    engine->StepFor(1.1);
    EXPECT_EQ(PlayAllFree(), All);
}

TEST_F(FestivalTest, AnAdvertisementSpinIsSpentOnlyWhenItWasWatched) {
    StartScene();
    Heard<ads_events::OnRequestShowAd> ads;
    for (const bool wasWatched : {false, true}) {
        Task<int> spin = Roulette().TryGetSpinKey(EPlayType::Ads);
        ads.back().OnAdsWatchedAction(wasWatched);
        EXPECT_EQ(Await(std::move(spin)) != RouletteSystem::NoSpin, wasWatched);
        EXPECT_EQ(Roulette().LeftAdSpinCount().Value(), wasWatched ? 2 : 3);
    }
}

}  // namespace
}  // namespace lf
