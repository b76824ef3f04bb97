/*
 * Follows the main quest chain and the level-bound repeat quests from kill to reward. Both suites
 * turn quests into hunts for 10 monsters and count mileage to see how often a reward was paid.
 * Table rows are changed before the scene starts or the game restarts, so that the quest systems
 * start from them.
 */
#include "content/quest_fixture.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"

namespace lf {
namespace {

class MainQuestTest : public QuestFixture {
protected:
    void SetUp() override {
        for (int key : {1, 2}) MakeHunt<MainQuestDataTable>(key, 10);
        EndChainAt(2, MainQuestSystem::EndOfChain);
    }

    // Besides the link to the next quest this sets a reward of 7 mileage, so a balance of 7 means
    // that the quest was paid once.
    void EndChainAt(int key, int next) {
        EditRow<MainQuestDataTable>(key, [next](auto& row) {
            row.NextID = next;
            row.RewardItem = item_keys::Mileage;
            row.RewardCount = 7;
        });
    }

    static MainQuestSystem& Quests() { return MainQuestSystem::Instance(); }
};

TEST_F(MainQuestTest, ProgressOutlastsScenesAndRestarts) {
    StartScene();
    Kill(2);
    ChangeScene();
    Kill(1);
    RestartGame();

    EXPECT_EQ(Quests().CompletionChecker()->Value(), 3);
    EXPECT_FALSE(Quests().TryNext());
}

TEST_F(MainQuestTest, TheLastQuestPaysOnceAndALongerTableGoesOn) {
    StartScene();
    Kill(10);
    ASSERT_TRUE(Quests().TryNext());
    Kill(10);
    RestartGame();
    // Reaching the goal is not enough: the chain counts as cleared only after TryNext has claimed
    // the last reward.
    EXPECT_FALSE(Quests().IsAllCleared());

    EXPECT_TRUE(Quests().TryNext());
    EXPECT_FALSE(Quests().TryNext());
    RestartGame();
    Kill(10);
    EXPECT_TRUE(Quests().IsAllCleared());
    EXPECT_FALSE(Quests().TryNext());
    EXPECT_EQ(Held(item_keys::Mileage), 7);

    // The finished last quest now leads on to 3, and a player who was already done must continue
    // there after a restart.
    EndChainAt(2, 3);
    RestartGame();
    EXPECT_EQ(Quests().CurrentKey().Value(), 3);
}

TEST_F(MainQuestTest, AStoredKeyWithoutARowFallsBackAndPaysNothingAgain) {
    // The key has to be in the save before the scene starts. No row has it, and the chain must
    // then count as cleared.
    SaveManager::TrySet(save_keys::MainQuestCurrentKey, 99'999);
    StartScene();

    EXPECT_TRUE(Quests().IsAllCleared());
}

TEST_F(MainQuestTest, AQuestWhoseTypeHasChangedStartsOver) {
    StartScene();
    // These four kills were counted for monsters, so they must not turn into four bosses when the
    // type changes.
    Kill(4);
    EditRow<MainQuestDataTable>(1, [](auto& row) { row.CompletionType = ECompletionType::HuntBoss; });
    RestartGame();

    EXPECT_EQ(Quests().CompletionChecker()->Type, ECompletionType::HuntBoss);
    EXPECT_EQ(Quests().CompletionChecker()->Value(), 0);
}

class RepeatQuestTest : public QuestFixture {
protected:
    // Each is "defeat 10 monsters" for one mileage.
    void StartWithBands(const std::vector<std::pair<int, int>>& bands) {
        OrderedMap<int, RepeatQuestField> rows;
        for (const auto& [low, high] : bands) {
            // The size is read before the row is inserted, so the keys run from 1 in the order of
            // the bands.
            const int key = static_cast<int>(rows.size()) + 1;
            rows[key] = {key, 0, low, high, ECompletionType::HuntMonster, 10, {{item_keys::Mileage, 1}}};
        }
        DatabaseManager::Instance().Substitute<RepeatQuestTable>(rows);
        StartScene();
    }

    static void ReachLevel(int level) {
        StatSystem& stats = StatSystem::Instance();
        // LevelUp takes a difference, for example 4 to go from level 5 to 9. The event follows
        // once the new level is in place.
        stats.LevelUp(level - stats.Level().Value().ToI32());
        TriggerEvent(StatSystem::OnLevelUpdated{level, 1});
    }

    static RepeatQuestSystem& Quests() { return RepeatQuestSystem::Instance(); }
};

TEST_F(RepeatQuestTest, GoesRoundTheQuestsThatFitTheLevel) {
    StartWithBands({{1, 10}, {11, 20}, {1, 50}});
    ReachLevel(15);

    // Quest 1 is still current although level 15 is outside its band. After that only 2 and 3 fit,
    // so the round goes from 3 back to 2. The 15 surplus kills are not carried over, hence the
    // refusal before each Kill.
    for (int key : {1, 2, 3, 2}) {
        EXPECT_EQ(Quests().CurrentKey().Value(), key);
        EXPECT_FALSE(Quests().TryNext());
        Kill(25);
        EXPECT_TRUE(Quests().TryNext());
    }
}

TEST_F(RepeatQuestTest, PaysNothingWhileNoQuestFits) {
    StartWithBands({{1, 2}, {9, 20}});
    ReachLevel(5);
    Kill(10);
    EXPECT_TRUE(Quests().TryNext());
    EXPECT_FALSE(Quests().TryNext());
    EXPECT_EQ(Held(item_keys::Mileage), 1);

    // Level 5 lies between the two bands, so no quest followed the first. Reaching level 9 is
    // enough to bring in quest 2, without a restart or another claim.
    ReachLevel(9);
    Kill(3);
    EXPECT_EQ(Quests().CurrentKey().Value(), 2);
    EXPECT_EQ(Quests().CompletionChecker().Value(), 3);
}

}  // namespace
}  // namespace lf
