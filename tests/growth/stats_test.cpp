/*
 * Checks the hero's stats and what raises them: modifiers, experience, gold training, stat points
 * and advancement, and then the locks that open with progress. Some tests create only StatSystem
 * to see it without outside bonuses; the others start a whole scene and compare against a bonus
 * read beforehand. Saved values and table edits are put in place before the scene starts, because
 * the systems read them as they load. Heard collects events from its creation on, so it is
 * declared before the action under test.
 */
#include "contracts/dialog_events.h"
#include "contracts/presenter_events.h"
#include "contracts/save_keys.h"
#include "data/tables/config_table.h"
#include "growth/locks/contents_locker_system.h"
#include "growth/stats/stats_extensions.h"
#include "support/fake_save_cloud.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace item_keys;
using testing::ElementsAre;

class StatsTest : public GrowthFixture {
protected:
    static StatSystem& Hero() { return StatSystem::Instance(); }
    static GrowthStatSystem& Training() { return GrowthStatSystem::Instance(); }
    // Sends the price along with the request, as quoted at the current level, so each call asks
    // for a fresh quote.
    static void Train(EStats stat, EPlayerStatLevelType bulk) {
        TriggerEvent(
            GrowthStatSystem::OnRequestGrowthStatLevelUp{stat, ToInt(bulk), Training().GetStatNextCost(stat, bulk)});
    }
};

TEST_F(StatsTest, WithoutBonusesEveryStatReadsOneAndStillMultiplies) {
    CreateSystem<StatSystem>();
    TriggerEvent(StatSystem::OnUpdateStat{});
    // Seven bonus stats each read 1, which as a ten-thousandth is a factor of 1.0001. With ATK at
    // 1 the damage is 2 x 1.0001^7, about 2.0014.
    BigWrapper damage = Hero().GetStatValue(EStats::ATK) + 1;
    for (int bonus = 0; bonus < 7; ++bonus) damage *= BigWrapper::Parse("1.0001");

    EXPECT_EQ(Hero().FinalDamage().Value(), damage);
    EXPECT_EQ(Hero().AddGold() * 10000, 3);
    EXPECT_EQ(Hero().MissPoint().Value(), 2);
    EXPECT_EQ(Hero().PenetrationPoint().Value(), 0);
    // A value that names no known stat reads -1 instead of failing.
    EXPECT_EQ(Hero().GetStatValue(static_cast<EStats>(26)), -1);
    EXPECT_EQ(StatsExtensions::GetStatNameLocalizationKey(EStats::DEFAddAccessorie), 1024);
    EXPECT_EQ(StatsExtensions::GetStatNameLocalizationKey(EStats::ATKPet), 0);
}

TEST_F(StatsTest, ModifiersReplaceByIdAndListenersSeeTheResult) {
    CreateSystem<StatSystem>();
    std::vector<BigWrapper> seen;
    Scope scope;
    // The listener reads the stat inside the event, so the new value must be in place before the
    // update is announced.
    scope.Listen<StatSystem::OnUpdateStat>([&] { seen.push_back(Hero().PenetrationPoint().Value()); });

    RequestAddStatModifier(EStats::Penetration, {"X", 5});
    RequestAddStatModifier(EStats::Penetration, {"X", 7});
    RequestAddStatModifier(EStats::Miss, {"X", -3});
    RequestRemoveStatModifier(EStats::Penetration, "X");
    // The second X replaces the first, giving 7 and not 12. The Miss change is announced too, with
    // penetration still at 7, and the removal brings it to 0.
    EXPECT_THAT(seen, ElementsAre(5, 7, 7, 0));
    // The bonus is stored as -3, but the stat's reading does not drop below one.
    EXPECT_EQ(Hero().GetStatValue(EStats::Miss), 1);
    EXPECT_EQ(Bonus(EStats::Miss), -3);

    // The request names no old stat: the modifier is found by its id, taken off Miss and put on
    // DEF with the new value.
    TriggerEvent(StatSystem::OnRequestSwitchStatModifier{.StatID = "X", .NewStatType = EStats::DEF, .NewStatValue = 9});
    EXPECT_EQ(Bonus(EStats::Miss), 0);
    EXPECT_EQ(Bonus(EStats::DEF), 9);
}

TEST_F(StatsTest, ExpBuysAllTheLevelsItCoversUpToTheCap) {
    StartScene();
    Heard<StatSystem::OnLevelUpdated> levelUps;
    EXPECT_FALSE(Hero().LevelUp());
    // Exactly the price of one level, so nothing may be left over. The hero goes from level 1 to
    // 2, and the points then held are one level's worth.
    Give(Exp, Hero().NextExp().Value());
    EXPECT_TRUE(Hero().LevelUp());
    EXPECT_EQ(Held(Exp), 0);
    const BigWrapper pointsPerLevel = Hero().StatPoint().Value();

    Give(Exp, BigWrapper(10).Pow(100));
    EXPECT_TRUE(Hero().LevelUp());
    const BigWrapper cap = Hero().Level().Value();
    const BigWrapper nextExp = Hero().NextExp().Value();
    ASSERT_EQ(levelUps.size(), 2u);
    // One announcement covers the whole jump, and it starts at level 2: a cap of 100 would give
    // 98.
    EXPECT_EQ(levelUps[1].Amount, cap - 2);

    RestartGame();
    EXPECT_EQ(Hero().StatPoint().Value(), (cap - 1) * pointsPerLevel);
    EXPECT_EQ(Hero().NextExp().Value(), nextExp);
    // CanLevelUp looks at the experience alone, which still covers the next price, while LevelUp
    // also respects the cap.
    EXPECT_TRUE(Hero().CanLevelUp());
    EXPECT_FALSE(Hero().LevelUp());
}

TEST_F(StatsTest, TheLegacyRecordIsTakenOverOnceHoweverLongItsDeletionFails) {
    const auto cloud = std::make_shared<FakeSaveCloud>();
    // Deletions time out, so the old record outlives its takeover and is still there when the
    // scene changes.
    cloud->Failures["DeleteValue"] = NetError::Timeout();
    SaveManager::SetCloud(cloud);
    PlayerStatConfig legacy;
    legacy.Level = 20;
    legacy.StatPoint = 9;
    SaveManager::TrySet(save_keys::PlayerStatConfig, legacy);
    StartScene();
    EXPECT_EQ(Hero().Level().Value(), 20);
    ASSERT_TRUE(Hero().TrySpendStatPoints(4));
    engine->StepFor(1);
    ChangeScene();
    // 9 points less the 4 spent. Reading the old record a second time would bring back 9.
    EXPECT_EQ(Hero().StatPoint().Value(), 5);

    cloud->Failures.clear();
    // Time for the deletion to be tried again, now that the cloud accepts it.
    engine->StepFor(3);
    EXPECT_FALSE(SaveManager::Get<PlayerStatConfig>(save_keys::PlayerStatConfig));
}

TEST_F(StatsTest, TrainingPricesFollowTheCurve) {
    // The exponent is in ten-thousandths, so 15000 means 1.5, and the argument 4 below costs 100 x
    // 4^1.5 = 800.
    EditRow<GrowthDataTable>(1, [](auto& row) { row.Base_Gold = 100, row.ExponentValue_Gold = 15000; });
    StartScene();
    EXPECT_EQ(Training().GetStatNextCost(EStats::ATK, EPlayerStatLevelType::X1), 100);
    EXPECT_EQ(Training().GetStatNextCost(EStats::ATK, 4), 800);
    const float correction = static_cast<float>(Table<ConfigDataTable>().Get("Growth_CorrectionValue")) * 0.0001f;
    // A bulk purchase uses a closed form, not a sum over levels: 10^2.5 is 316.2, floored to 316,
    // and 31600 / 2.5 = 12640 before the correction.
    EXPECT_EQ(Training().GetStatNextCost(EStats::ATK, EPlayerStatLevelType::X10), BigWrapper(12640) * correction)
        << "100 x floor(10^2.5) / 2.5";
    // A stat that cannot be trained is priced at -1.
    EXPECT_EQ(Training().GetStatNextCost(EStats::AltarATKAdd, 1), -1);
}

TEST_F(StatsTest, TrainingNearTheCapCostsTheFullPriceAndAtTheCapNothing) {
    EditRow<GrowthDataTable>(1, [](auto& row) { row.MaxLv = 3, row.LevelUp_Stat = 2, row.Base_Gold = 1000; });
    StartScene();
    const BigWrapper bare = Bonus(EStats::ATK);
    Heard<GrowthStatSystem::OnLevelChanged> changes;
    Train(EStats::ATK, EPlayerStatLevelType::X10);
    // Without the gold the request changes nothing and announces nothing.
    EXPECT_TRUE(changes.empty());

    Give(Gold, 1e9);
    // Worked out before training, because the price moves with the level. Ten levels are paid for
    // though only three fit under the cap.
    const BigWrapper left = Held(Gold) - Training().GetStatNextCost(EStats::ATK, EPlayerStatLevelType::X10);
    Train(EStats::ATK, EPlayerStatLevelType::X10);
    Train(EStats::ATK, EPlayerStatLevelType::X1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Amount, 3);
    EXPECT_EQ(Held(Gold), left);
    // Three levels at 2 each.
    EXPECT_EQ(Bonus(EStats::ATK), bare + 6);
}

TEST_F(StatsTest, PointsPayForTheLevelsGrantedAndComeBackForDiamonds) {
    EditRow<LevelUpStatDataTable>(1, [](auto& row) { row.MaxLv = 3; });
    // Saved before the scene starts, so that the stat system loads 10 points.
    SaveManager::TrySet(save_keys::StatPoint, BigWrapper(10));
    StartScene();
    auto& points = LevelupStatSystem::Instance();
    const BigWrapper bare = Bonus(EStats::ATK);
    TriggerEvent(LevelupStatSystem::OnRequestLevelUpStatLevelUp{EStats::ATK, 100, 100});
    EXPECT_EQ(points.GetStatLevel(EStats::ATK), 0);
    TriggerEvent(LevelupStatSystem::OnRequestLevelUpStatLevelUp{EStats::ATK, 10, 10});
    // Only 3 of the 10 levels fit, so 3 points are spent and 7 remain. This reset has no diamonds
    // to pay with and must leave both level and points alone.
    points.ResetLevel(EStats::ATK);
    EXPECT_EQ(Hero().StatPoint().Value(), 7);
    EXPECT_GT(Bonus(EStats::ATK), bare);

    Give(Diamond, Hero().LevelUp_StatPoint_Reset_Need_Cash());
    points.ResetLevel(EStats::ATK);
    EXPECT_EQ(Hero().StatPoint().Value(), 10);
    EXPECT_EQ(Held(Diamond), 0);
    EXPECT_EQ(Bonus(EStats::ATK), bare);
}

// The saved level and the request, then the state expected afterwards. The grant is negative when
// a level above the cap is brought down.
struct SpendCase {
    int level, amount, cost;
    int levelAfter, pointsAfter, granted;
};

class StatPointsTest : public StatsTest, public testing::WithParamInterface<SpendCase> {};

// A cap of 3 and 10 points. A level over the cap stands for a cap that the data has lowered.
TEST_P(StatPointsTest, ASpendPaysForTheLevelsGrantedAndIsAlwaysAnnounced) {
    const SpendCase& c = GetParam();
    EditRow<LevelUpStatDataTable>(1, [](auto& row) { row.MaxLv = 3; });
    SaveManager::TrySet(save_keys::StatPoint, BigWrapper(10));
    SaveManager::TrySet(save_keys::LevelUpStats(1), LevelUpStatConfig{1, c.level});
    StartScene();
    Heard<LevelupStatSystem::OnLevelUpedLevelUpStat> spent;
    TriggerEvent(LevelupStatSystem::OnRequestLevelUpStatLevelUp{EStats::ATK, c.amount, c.cost});
    EXPECT_EQ(LevelupStatSystem::Instance().GetStatLevel(EStats::ATK), c.levelAfter);
    EXPECT_EQ(Hero().StatPoint().Value(), c.pointsAfter);
    // One event even when the grant is zero or negative, so listeners hear of every spend made
    // here.
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].LevelAmount, c.granted);
}

// In each case the points left are 10 - cost + (amount - granted). The third gives 10 - 1 + (1 +
// 2) = 12 and the fourth 10 - 0 + (3 - 1) = 12.
INSTANTIATE_TEST_SUITE_P(Cases, StatPointsTest,
                         testing::Values(SpendCase{0, 10, 10, 3, 7, 3},   // the cap cuts off seven levels
                                         SpendCase{3, 1, 1, 3, 10, 0},    // at the cap: nothing granted or taken
                                         SpendCase{5, 1, 1, 3, 12, -2},   // over the cap: down to it, points back
                                         SpendCase{2, 3, 0, 3, 12, 1}));  // a cost below the levels it covers

TEST_F(StatsTest, ATierReplacesTheOneBefore) {
    StartScene();
    const BigWrapper bare = Bonus(EStats::HPAdd);
    // Tier 12 takes the place of 11, so their bonuses do not add up, and key 999 must leave the
    // result as it is. The restart shows that the tier is saved.
    for (int key : {11, 12, 999}) TriggerEvent(AdvancementSystem::OnCompleteAdvancement{key});
    RestartGame();
    EXPECT_EQ(Bonus(EStats::HPAdd), bare + Row<AdvancementDataTable>(12).HPAdd);
}

TEST_F(StatsTest, SceneChangesPileNothingUp) {
    StartScene();
    // A step before each count lets the work left over from a scene start settle, so that the two
    // counts compare like with like.
    engine->Step();
    const auto listeners = EventBus::TotalListenerCount();
    for (int i = 0; i < 3; ++i) ChangeScene();
    engine->Step();
    EXPECT_EQ(EventBus::TotalListenerCount(), listeners);

    Give(Gold, 1000);
    Heard<StatSystem::OnRequestAddStatModifier> requests;
    Train(EStats::ATK, EPlayerStatLevelType::X1);
    // A listener left over from an earlier scene would answer the same training again and send
    // further requests.
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(StatsTest, ACheckerFollowsItsOwnProgressOnly) {
    SaveManager::TrySet(save_keys::BestStage, 304);
    StartScene();
    // The stage number 305 is shown in the message as 3 and 5, its hundreds and the remainder.
    // Best stage 304 is one short, so the lock starts closed.
    LockChecker stage(ELockType::StageClear, 305, 77);
    LockChecker critical(ELockType::CriPercentGrowthLevel, 1);
    stage.StartObserve();
    critical.StartObserve();
    EXPECT_TRUE(stage.IsLocked().Value());

    TriggerEvent(progress_events::OnBestStageChanged{305});
    // Progress in ATK must not open a lock that waits for the critical chance stat.
    TriggerEvent(progress_events::OnLevelChanged{EStats::ATK, 5, 5});
    EXPECT_FALSE(stage.IsLocked().Value());
    EXPECT_TRUE(critical.IsLocked().Value());
    EXPECT_EQ(stage.GetLockMessage(), LthEntry::New(77, 3, 5));
    EXPECT_EQ(stage.MessageKey(), 77);
    EXPECT_EQ(critical.MessageKey(), LthEntry::NoKey);

    Heard<dialog_events::OnRequestShow> dialogs;
    stage.RequestShowLockMessage();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Type, EWindowType::Ok);
    EXPECT_EQ(dialogs[0].Title, LthEntry::New(dialog_events::NoticeTitle));
    EXPECT_EQ(dialogs[0].Description, LthEntry::New(77, 3, 5));
    EXPECT_TRUE(dialogs[0].Sprite.empty());
    EXPECT_FALSE(dialogs[0].OnOk || dialogs[0].OnNo);
    EXPECT_THROW(LockChecker(ELockType::AlchemyCount, 1).StartObserve(), std::out_of_range);
}

TEST_F(StatsTest, AContentThatOpensDuringTheSceneIsAnnouncedOnce) {
    using enum ELockType;
    // Content 1 is already open at the saved stage 101, content 2 opens at 105, and content 3 does
    // not depend on stages.
    DatabaseManager::Instance().Substitute<ContentLockDataTable>({
        {1, {.Key = 1, .LockType = StageClear, .LockValue = 101}},
        {2, {.Key = 2, .LockType = StageClear, .LockValue = 105}},
        {3, {.Key = 3, .LockType = UpdateLock}},
    });
    SaveManager::TrySet(save_keys::BestStage, 101);
    StartScene();
    std::vector<int> opened;
    const Subscription watch = CreateSystem<ContentsLockerSystem>().UnlockObservable().Subscribe(
        [&](const ContentLockDataField& row) { opened.push_back(row.Key); });
    // Sent after the subscription, so an announcement of content 1, open from the start, would be
    // caught here.
    TriggerEvent(presenter_events::OnBeforePresenterInitialized{});

    // 104 is one short and 105 opens content 2. Falling back to 101 and passing 105 again at 106
    // must not announce it twice.
    for (int best : {104, 105, 101, 106}) TriggerEvent(progress_events::OnBestStageChanged{best});
    EXPECT_THAT(opened, ElementsAre(2));
}

}  // namespace
}  // namespace lf
