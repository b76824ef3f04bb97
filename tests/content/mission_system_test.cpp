/*
 * Plays the daily, repeat and event missions through claims, restarts and changes of the clock.
 * All three become hunts with a goal of 5, so one series of kills advances them together and the
 * differences lie in how each is paid and reset. The game is restarted at chosen moments, because
 * progress has to come back from the save.
 */
#include <chrono>

#include "content/quest_fixture.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

constexpr int Daily = MissionSystem::FirstDailyKey + 1;
constexpr int Repeat = MissionSystem::FirstRepeatKey;
constexpr int Event = MissionSystem::FirstEventKey;

class MissionTest : public QuestFixture {
protected:
    void SetUp() override {
        for (int key : {Daily, Repeat, Event}) MakeHunt<MissionDataTable>(key, 5);
        EditRow<MissionDataTable>(Repeat, [](auto& row) {
            row.RewardGoodsItemID01 = item_keys::Mileage;
            row.RewardGoodsItemCount01 = 2'000'000'000;
        });
        StartScene();
        ComeBackAt(DateTime::Now().Date() + 24h + 12h);
    }

    void ComeBackAt(DateTime time) {
        // The restart takes an offset from the present, so a time in the past gives a negative one
        // and sets the clock back.
        RestartGame(time - DateTime::Now());
        engine->StepFor(2);
    }

    static MissionSystem& Missions() { return MissionSystem::Instance(); }
};

TEST_F(MissionTest, ARepeatMissionPaysEveryWholeGoalBeyond32Bits) {
    Kill(17);
    // Wrapping the number before multiplying matters, since 6,000,000,000 does not fit an int. The
    // 17 kills hold three whole goals of 5, and the 2 left over stay on the checker.
    const BigWrapper total = BigWrapper(2'000'000'000) * 3;

    EXPECT_EQ(Missions().TryClearMissionRepeat(Repeat), (ItemCounts{{item_keys::Mileage, total}}));
    EXPECT_TRUE(Missions().TryClearMissionRepeat(Repeat).empty());
    EXPECT_EQ(Held(item_keys::Mileage), total);
    EXPECT_EQ(Missions().GetChecker(Repeat)->Value(), 2);
}

TEST_F(MissionTest, ADailyMissionPaysOnceUntilSixTheNextMorning) {
    const DateTime today = DateTime::Now().Date();
    // Twelve kills would cover the goal twice, yet the second claim must fail.
    Kill(12);
    EXPECT_TRUE(Missions().TryClearMission(Daily));
    EXPECT_FALSE(Missions().TryClearMission(Daily));

    // The times are fixed from the first day, one of them two days back, and none may reopen the
    // mission. The last is 5:59, and the 60 seconds after the loop carry the clock past six.
    for (const DateTime time : {today + 13h, today - 48h + 12h, today + 14h, today + 24h + 5h + 59min}) {
        ComeBackAt(time);
        EXPECT_EQ(Missions().GetChecker(Daily), nullptr) << time.ToString();
        EXPECT_EQ(Missions().DailyMissionClearedCount(), 1);
    }

    engine->StepFor(60);
    EXPECT_EQ(Missions().DailyMissionClearedCount(), 0);
    EXPECT_EQ(Missions().GetChecker(Daily)->Value(), 0);
    EXPECT_EQ(Missions().GetChecker(Event)->Value(), 0);
    EXPECT_EQ(Missions().GetChecker(Repeat)->Value(), 12);
}

TEST_F(MissionTest, ANewEventDropsOnlyTheEventMissions) {
    Kill(3);
    RestartGame();
    EXPECT_EQ(Missions().GetChecker(Event)->Value(), 3);

    // An older event id in the save makes the next start drop the event progress, while the plain
    // restart above kept its 3 kills.
    SaveManager::TrySet(save_keys::MissionEventId, MissionSystem::CurrentEventId - 1);
    RestartGame();
    EXPECT_EQ(Missions().GetChecker(Event)->Value(), 0);
    EXPECT_EQ(Missions().GetChecker(Daily)->Value(), 3);
}

}  // namespace
}  // namespace lf
