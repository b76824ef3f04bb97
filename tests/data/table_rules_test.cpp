/*
 * Checks rules computed from table rows and the player's progress: when a lock is closed, which
 * hint it shows and what a dungeon grants. FixedProgress supplies known levels and bonuses through
 * SetPlayerProgress, so the expected results can be worked out by hand. Rewards are multiplied in
 * single precision, and several expected numbers depend on exactly that.
 */
#include <gmock/gmock.h>

#include "contracts/completion_types.h"
#include "contracts/item_keys.h"
#include "data/rules/lock_rules.h"
#include "data/rules/player_progress.h"
#include "data/tables/dungeon_tables.h"
#include "engine/engine.h"

namespace lf {
namespace {

struct FixedProgress : IPlayerProgress {
    int BestStage() const override { return 304; }
    // ATK gets a level of its own, so a lock that asks for the wrong stat gives a wrong answer.
    BigWrapper GrowthLevel(EStats stat) const override { return stat == EStats::ATK ? 40 : 7; }
    BigWrapper PlayerLevel() const override { return 12; }
    // A bonus of 0.2 makes gold 1.2 times as much, and the bonus of 1 below doubles EXP.
    BigWrapper AddGold() const override { return BigWrapper::Parse("1.2") - 1; }
    BigWrapper AddExp() const override { return 1; }
};

class TableRules : public testing::Test {
protected:
    // The engine is a member, so it exists before this body sets the progress.
    TableRules() { SetPlayerProgress(std::make_shared<FixedProgress>()); }

    Engine _engine;
};

TEST_F(TableRules, ALockOpensWhenItsOwnGoalIsReached) {
    using enum ELockType;
    for (const auto& [type, reached] :
         {std::pair{StageClear, 304}, {AttackGrowthLevel, 40}, {CriPercentGrowthLevel, 7}, {PlayerLevel, 12}}) {
        // Reaching the goal is enough: with best stage 304, a goal of 304 is open and 305 is
        // locked.
        EXPECT_FALSE(ShouldLock(type, reached));
        EXPECT_TRUE(ShouldLock(type, reached + 1));
    }
    // UpdateLock is closed even at 0, while AlchemyCount and None are open at 99.
    EXPECT_TRUE(ShouldLock(UpdateLock, 0));
    EXPECT_FALSE(ShouldLock(AlchemyCount, 99));
    EXPECT_FALSE(ShouldLock(None, 99));
}

TEST_F(TableRules, AnEventAnswersOnlyForTheLocksItConcerns) {
    const progress_events::OnLevelChanged trained{EStats::CriPer, 1, 10};
    // An empty answer means that the event does not concern the lock, which differs from false,
    // meaning open.
    EXPECT_EQ(ShouldLock(ELockType::AttackGrowthLevel, 10, trained), std::nullopt);
    // FixedProgress has this level at 7, so opening at 10 shows that the new level in the event
    // decides.
    EXPECT_EQ(ShouldLock(ELockType::CriPercentGrowthLevel, 10, trained), false);
    EXPECT_EQ(ShouldLock(ELockType::StageClear, 305, progress_events::OnBestStageChanged{304}), true);
    EXPECT_EQ(ShouldLock(ELockType::StageClear, 305, progress_events::OnLevelUpdated{400, 1}), std::nullopt);
}

TEST_F(TableRules, AHintCarriesTheArgumentsOfItsType) {
    // Stage 1207 is split into 12 and 7. A player level is passed whole, and UpdateLock takes no
    // argument.
    EXPECT_EQ(GetLocalization(ELockType::StageClear, 1207, 9), LthEntry::New(9, 12, 7));
    EXPECT_EQ(GetLocalization(ELockType::PlayerLevel, 50, 9), LthEntry::New(9, 50));
    EXPECT_EQ(GetLocalization(ELockType::UpdateLock, 50, 9), LthEntry::New(9));
}

TEST_F(TableRules, ADungeonRewardIsScaledInSinglePrecisionWithBonusesOnGoldAndExp) {
    const DungeonRewardDataField row{
        .RewardItems = {{item_keys::Gold, 1000}, {item_keys::EnchantStone, 5}, {item_keys::Exp, 10}, {1, 16'777'217}}};

    const auto rewards = row.GetRewardAddModify(1.5f);
    // Gold is 1000 x 1.5 x 1.2 = 1800. The stones give 7.5, rounded to 8. EXP is 10 x 1.5 x 2 =
    // 30.
    EXPECT_EQ(rewards.at(item_keys::Gold), 1800);
    EXPECT_EQ(rewards.at(item_keys::EnchantStone), 8);
    EXPECT_EQ(rewards.at(item_keys::Exp), 30);
    // 16,777,217 is 2^24 + 1, the first whole number that a float cannot hold, so even a
    // multiplier of 1 loses the last unit.
    EXPECT_EQ(row.GetRewardAddModify(1).at(1), 16'777'216);
}

// Gold and EXP keep what single precision leaves of the product (then take the bonuses of 0.2 and 1); any other item
// is granted as its nearest whole number.
TEST_F(TableRules, AScaledRewardIsWholeExceptForGoldAndExp) {
    struct Case {
        int Item;
        std::int64_t Count;
        float Multiplier;
        const char* Granted;
    };
    // 100 x 8.65f is 864.99993896 in single precision. Diamonds round that to 865, but gold keeps
    // it and takes 1.2 times as much, 1037.99992675, and EXP doubles it. Further down, 3.3 becomes
    // 3 and 0.35 becomes 0.
    for (const auto& [item, count, multiplier, granted] : {
             Case{item_keys::Diamond, 100, 8.65f, "865"},
             Case{item_keys::Gold, 100, 8.65f, "1037.99992675"},
             Case{item_keys::Exp, 100, 8.65f, "1729.99987792"},
             Case{item_keys::TreasureDungeonTicket, 3, 1.1f, "3"},
             Case{item_keys::EnchantStone, 7, 0.05f, "0"},
             Case{item_keys::FirstWeapon, 1, 1, "1"},
         }) {
        const DungeonRewardDataField row{.RewardItems = {{item, count}}};
        EXPECT_EQ(row.GetRewardAddModify(multiplier).at(item), BigWrapper::Parse(granted))
            << item << " x" << count << " at " << multiplier;
    }
}

TEST_F(TableRules, OnlyTimedDungeonsHaveTicketsAndGoals) {
    EXPECT_EQ(GetSweepItemKey(ToDungeonType(ECompletionType::DungeonClearAtPet)), item_keys::PetDungeonTicket);
    // Upgrade has no ticket and HuntBoss no dungeon. Both throw, so no caller goes on with a
    // made-up key.
    EXPECT_THROW(GetSweepItemKey(EDungeonType::Upgrade), std::out_of_range);
    EXPECT_THROW(ToDungeonType(ECompletionType::HuntBoss), std::out_of_range);
}

}  // namespace
}  // namespace lf
