/*
 * Feeds game events to CompletionChecker objects and compares the progress they report with
 * hand-counted values. Track builds a checker from a goal and a starting value and sets it
 * observing, so events raised before that call are not part of the count. The tests then raise
 * events or change the systems that a goal reads, and look at Value, Goal, IsGoal and Done.
 */
#include "content/quest_fixture.h"
#include "contracts/stage_events.h"

namespace lf {
namespace {

using enum ECompletionType;

class CompletionCheckerTest : public QuestFixture {
protected:
    void SetUp() override { StartScene(); }

    static std::unique_ptr<CompletionChecker> Track(ECompletionType type, int goal, int value = 0) {
        auto checker = std::make_unique<CompletionChecker>();
        checker->Initialize(CompletionGoal{type, goal}, value);
        checker->StartObserve();
        return checker;
    }
};

TEST_F(CompletionCheckerTest, EachTypeCountsOnlyItsOwnEvents) {
    const std::pair<ECompletionType, int> expected[] = {{StageClearWithRepeat, 2}, {StageClearWithFirstCount, 1},
                                                        {HuntMonster, 3},          {HuntBoss, 1},
                                                        {SummonWeapon, 15},        {SummonArmor, 0},
                                                        {CombineWeapon, 0},        {CombineArmor, 3},
                                                        {CombineAccessory, 4},     {EnhanceWeapon, 1},
                                                        {EnhanceArmor, 0},         {GrowAttack, 0},
                                                        {GrowDefense, 7},          {EquipAnyWeapon, 0},
                                                        {EquipAnyArmor, 1},        {EquipAnySkill, 1}};
    std::map<ECompletionType, std::unique_ptr<CompletionChecker>> checkers;
    // The goal of 100 lies above every expected value, the highest being 15, so no checker reaches
    // its goal during the run.
    for (const auto& [type, value] : expected) checkers[type] = Track(type, 100);
    StageRewardSystem::Instance().SetEnabled(false);  // no stage is there to be paid for

    TriggerEvent(stage_events::OnStageEnded{EStageEndType::Clear, 101, true});
    TriggerEvent(stage_events::OnStageEnded{EStageEndType::Clear, 101, false});
    TriggerEvent(stage_events::OnStageEnded{EStageEndType::None, 102, true});
    Kill(3);
    Kill(1, true);
    // The amount comes from the event and not from the number of events: this single draw must add
    // 15.
    TriggerEvent(DrawingSystem::OnDrawedWeapon{15});
    TriggerEvent(InventorySystem::OnItemCombined{EItemTypes::Glove, 3});
    TriggerEvent(InventorySystem::OnItemCombined{EItemTypes::Ring, 4});
    TriggerEvent(InventorySystem::OnItemEnchanted{EItemTypes::Weapon, 1});
    TriggerEvent(GrowthStatSystem::OnLevelChanged{EStats::DEF, 7, 7});
    TriggerEvent(InventorySystem::OnItemEquipped{201});
    TriggerEvent(InventorySystem::OnItemEquipped{401});
    TriggerEvent(SkillSystem::OnCompleteSkillDeckConfirm{1});
    TriggerEvent(SkillSystem::OnCompleteSkillDeckConfirm{2});  // an empty deck

    for (const auto& [type, value] : expected) EXPECT_EQ(checkers[type]->Value(), value) << std::to_underlying(type);
}

// Done takes the goal off a count once for each claim, and refuses without taking anything. From
// 35 with a goal of 10, Done() leaves 25, Done(2) leaves 5, and the last call fails because 5 is
// below 10.
TEST_F(CompletionCheckerTest, AClaimUsesUpACountButKeepsAState) {
    const auto hunt = Track(HuntMonster, 10, 35);
    EXPECT_TRUE(hunt->Done());
    EXPECT_TRUE(hunt->Done(2));
    EXPECT_FALSE(hunt->Done());
    EXPECT_EQ(hunt->Value(), 5);

    // A goal on the best stage is shown as 0 or 1 out of 1, not as 103 out of 105. Claiming it
    // takes nothing away, so it still reads 1 afterwards.
    StageRewardSystem::Instance().SetBestStage(103);
    const auto stage = Track(StageClearWithFirst, 105);
    EXPECT_EQ(std::pair(stage->Value(), stage->Goal()), std::pair(0, 1));
    StageRewardSystem::Instance().SetBestStage(106);
    EXPECT_TRUE(stage->Done());
    EXPECT_EQ(stage->Value(), 1);
    EXPECT_TRUE(stage->IsGoal().Value());
}

TEST_F(CompletionCheckerTest, ADungeonGoalSurvivesALowerWin) {
    const auto checker = Track(DungeonClearAtEnchant, 3);
    DungeonRewardSystem::Instance().SetEnabled(false);  // or it would leave for the stage scene
    const auto end = [](int key, bool isWon) { TriggerEvent(dungeon_events::OnEndedDungeon{key, isWon}); };

    // None of these three may meet the goal of 3: the first is a loss, 200005 is a win under
    // another leading digit, and 100002 is one short. The win at 100003 meets it, and the later
    // 100001 must not undo that.
    end(100003, false);
    end(200005, true);
    end(100002, true);
    EXPECT_FALSE(checker->IsGoal().Value());
    end(100003, true);
    end(100001, true);
    EXPECT_TRUE(checker->IsGoal().Value());
}

TEST_F(CompletionCheckerTest, PlayTimeCountsWholeMinutesUntilDisposed) {
    const auto checker = Track(PlayGame, 5);
    int disposals = 0;
    const Subscription watching = checker->OnDisposed().Subscribe([&disposals] { ++disposals; });

    // 125 seconds hold two whole minutes. The 60 after disposal would bring a running checker to
    // 185 seconds and a third minute, so the value of 2 shows that it stopped.
    engine->StepFor(125);
    checker->Dispose();
    checker->Dispose();
    engine->StepFor(60);

    EXPECT_EQ(checker->Value(), 2);
    EXPECT_EQ(disposals, 1);
}

}  // namespace
}  // namespace lf
