/*
 * Plays the drawing, altar, artifact, essence and slate systems through whole games and checks
 * levels, payments and stat bonuses. Tests edit table rows or write a save before the scene
 * starts, so that the systems begin from known values. Requests go in as events or direct calls,
 * and the outcome is read from the systems or from recorded events. Restarts and scene changes
 * show what was really saved, so afterwards a system has to be fetched again through its Instance
 * call.
 */
#include "contracts/dialog_events.h"
#include "contracts/save_keys.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using enum EDrawingCountType;
using Type = EDrawingItemTypes;

class DrawsTest : public GrowthFixture {
protected:
    static DrawingSystem& Draws() { return DrawingSystem::Instance(); }
    static int Level(Type type) { return Draws().GetDrawingLevelReactiveProperty(type)->Value(); }
};

TEST_F(DrawsTest, ADrawGainsOneLevelAtMostAndEachLevelPaysOnce) {
    StartScene();
    // The number of items in this draw, which is also the experience it gives.
    const int size = DrawingSystem::GetCountByDrawingType(Type::Weapon, Gacha_300);
    TriggerEvent(DrawingSystem::OnRequestDrawing{Type::Weapon, Gacha_300});
    RestartGame();
    EXPECT_EQ(Level(Type::Weapon), 2);
    // The level goes up by one and its cost is taken off once; the rest stays as experience toward
    // the next level.
    EXPECT_EQ(Draws().GetDrawingExpReactiveProperty(Type::Weapon)->Value(), size - Row<DrawingLevelDataTable>(1).Exp);

    Heard<dialog_events::OnRequestShow> refusals;
    Draws().GetDrawingLevelReward(Type::Weapon);
    // The second claim finds the level already paid, so it shows a dialog and grants nothing more.
    Draws().GetDrawingLevelReward(Type::Weapon);
    EXPECT_EQ(Held(Row<DrawingLevelDataTable>(2).RewardItemID_Weapon), 1);
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(DrawsTest, AtTheTopEveryDrawStacksAReward) {
    const int top = DrawingSystem::GetDrawingMaxLevel();
    // Written before the scene starts, so the system loads a player who is at the top level with
    // the experience bar already full.
    SaveManager::TrySet(save_keys::DrawingLevel(Type::Pet),
                        DrawingDataConfig{.Level = top, .Exp = Row<DrawingLevelDataTable>(top).Exp});
    StartScene();
    // With the bar full, a single draw is enough for one more reward, while the level stays where
    // it is. The rewards pile up until one claim pays all 2 * top of them.
    for (int i = 0; i < 2 * top; ++i) TriggerEvent(DrawingSystem::OnRequestDrawing{Type::Pet, Gacha_1});
    EXPECT_EQ(Level(Type::Pet), top);

    Heard<InventorySystem::OnAddedItem> grants;
    Draws().GetDrawingLevelReward(Type::Pet);
    BigWrapper rewards;
    for (const auto& [key, count] : grants.at(0).DrawingItems) rewards += count;
    EXPECT_EQ(rewards, 2 * top);
}

TEST_F(DrawsTest, FreeDrawsRunOutUntilTheNextDay) {
    EditRow<DrawingDataTable>(3, [](auto& row) { row.FreeCount = 1; });
    StartScene();
    engine->StepFor(1.1);
    {
        Heard<ArtifactSystem::OnUpdatedArtifact> artifacts;
        // One free draw is allowed, so the second request must do nothing: a single artifact event
        // is heard.
        for (int i = 0; i < 2; ++i) TriggerEvent(DrawingSystem::OnRequestFreeDrawing{Type::Artifact, Gacha_1});
        ASSERT_EQ(artifacts.size(), 1u);
        EXPECT_TRUE(ArtifactSystem::Instance().HasQuantity(artifacts[0].Key));
    }
    // The shifts add up to +1, -23, +1 and +25 hours from the start. Turning the clock back and
    // then forward to the same time must not refill the draw; only the last step reaches a new
    // day.
    for (const auto& [away, left] : {std::pair{1h, 0}, {-24h, 0}, {24h, 0}, {24h, 1}}) {
        RestartGame(away);
        engine->StepFor(1.1);
        EXPECT_EQ(Draws().GetFreeDrawCount(Type::Artifact), left);
    }
}

// The advertisement draws are refilled and announced before the free draws.
TEST_F(DrawsTest, ANewDayRefillsTheAdvertisementDrawsFirst) {
    EditRow<DrawingDataTable>(1, [](auto& row) {
        row.FreeCount = 2;
        row.AdsCount = 3;
    });
    StartScene();
    engine->StepFor(1.1);
    // One draw of each kind is used up, leaving 1 free and 2 by advertisement, so that both
    // refills can be seen.
    TriggerEvent(DrawingSystem::OnRequestFreeDrawing{Type::Weapon, Gacha_1});
    TriggerEvent(DrawingSystem::OnRequestAdsDrawing{Type::Weapon, Gacha_1});
    RestartGame(24h);

    std::vector<std::pair<int, int>> seen;  // {advertisement, free} draws left at each announcement
    const auto record = [&] {
        seen.emplace_back(Draws().GetAdsDrawCount(Type::Weapon), Draws().GetFreeDrawCount(Type::Weapon));
    };
    const Subscription ads = EventBus::Listen<DrawingSystem::OnRefreshAdsDraw>(record);
    const Subscription free = EventBus::Listen<DrawingSystem::OnRefreshFreeDraw>(record);
    engine->StepFor(1.1);
    // At the first announcement the advertisement draws are back at 3 while the free ones are
    // still at 1; the second shows the free ones refilled.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));
}

// Single draws are the harder case: each is the first value after a fresh 16-bit seed.
TEST_F(DrawsTest, FrequenciesMatchTheOddsShown) {
    const int top = DrawingSystem::GetDrawingMaxLevel();
    for (int level = 1; level <= top; ++level) {
        // So much experience is needed that no level is gained during the draws; otherwise the
        // odds would change halfway through a sample.
        EditRow<DrawingLevelDataTable>(level, [](auto& row) { row.Exp = 1'000'000'000; });
    }
    StartScene();
    for (const auto& [level, size, draws] :
         {std::tuple{1, Gacha_1, 1500}, {top / 2, Gacha_300, 60}, {top, Gacha_300, 60}}) {
        for (Type type : {Type::Weapon, Type::Equipment, Type::Accessorie, Type::Artifact, Type::Pet}) {
            // The level is put into the save, and the scene change makes the system read it.
            SaveManager::TrySet(save_keys::DrawingLevel(type), DrawingDataConfig{.Level = level});
            ChangeScene();
            Heard<DrawingSystem::OnDrawn> results;
            for (int i = 0; i < draws; ++i) {
                TriggerEvent(DrawingSystem::OnRequestDrawing{type, size});
                engine->Step();
            }

            std::map<EGrade, double> drawn;
            for (const auto& result : results) {
                for (const auto& [key, count] : result.DrawingResult) {
                    // Artifacts have their grade in their own table; the other types take it from
                    // the item.
                    drawn[type == Type::Artifact ? Row<ArtifactDataTable>(key).Grade : Item(key).Grade()] +=
                        count.ToF64();
                }
            }
            const double total = draws * DrawingSystem::GetCountByDrawingType(type, size);
            for (const auto& [grade, odds] : Row<DrawingLevelDataTable>(level).Percents) {
                const double chance = odds.RealPercent / 100;
                // Allows four standard deviations of a binomial count. With 1500 items and a
                // chance of 0.1, that is 150 give or take about 46. A grade with chance 0 gets no
                // tolerance and must not appear at all.
                EXPECT_NEAR(drawn[grade], total * chance, 4 * std::sqrt(total * chance * (1 - chance)))
                    << ToText(type) << ", level " << level << ", " << ToText(grade);
            }
        }
    }
}

using SanctuaryTest = GrowthFixture;

TEST_F(SanctuaryTest, AGradeOfAltarsOpensWhenTheOneBelowIsFull) {
    StartScene();
    auto& altars = AltarSystem::Instance();
    for (const auto& [key, row] : Table<AltarDataTable>().Fields) {
        if (row.Grade != EAltarGrade::Normal) continue;
        // Checked before each altar is raised, so the next grade has to stay locked until the last
        // normal altar is full.
        EXPECT_TRUE(altars.IsLockGrade(EAltarGrade::High));
        EXPECT_FALSE(altars.TryUpgrade(key, 1));
        // Pays for one level more than allowed, so the refusal that follows comes from the cap and
        // not from a lack of items. A negative step is refused as well.
        Give(row.LevelUp_NeedItemID, altars.GetCost(key, row.MaxLv + 1));
        EXPECT_FALSE(altars.TryUpgrade(key, row.MaxLv + 1));
        EXPECT_FALSE(altars.TryUpgrade(key, -1));
        EXPECT_TRUE(altars.TryUpgrade(key, row.MaxLv));
        EXPECT_EQ(Bonus(row.Stat_Type), row.MaxLv * row.LevelUp_Stat);
    }
    ChangeScene();
    EXPECT_FALSE(AltarSystem::Instance().IsLockGrade(EAltarGrade::High));
    // With all normal altars full there is nothing left to draw in their grade.
    EXPECT_FALSE(AltarSystem::Instance().CanDraw(EAltarGrade::Normal));
}

TEST_F(SanctuaryTest, ASummonPaysThePriceOfItsGrade) {
    StartScene();
    const DrawingDataField& row = Row<DrawingDataTable>(102);
    Heard<DrawingSystem::OnDrawn> results;
    // Gives exactly the price of the second pack, so that draw succeeds and the one after it
    // cannot be paid for.
    Give(row.UseGoods, row.PriceList[1].first);
    EXPECT_TRUE(AltarSystem::TryDraw(EAltarGrade::High, 1));
    EXPECT_FALSE(AltarSystem::TryDraw(EAltarGrade::High, 0));

    ASSERT_EQ(results.size(), 1u);
    BigWrapper stones;
    for (const auto& [key, count] : results[0].DrawingResult) stones += Held(key);
    // A price entry holds the cost first and the number of stones second; the stones must have
    // reached the inventory.
    EXPECT_EQ(stones, row.PriceList[1].second);
}

TEST_F(SanctuaryTest, AnArtifactAttemptCostsACopyUnlessItCannotBeMade) {
    EditRow<ArtifactDataTable>(1, [](auto& row) { row.MaxLv = 2; });
    EditRow<ArtifactDataTable>(2, [](auto& row) { row.MaxLv = 3; });
    // The rows for levels 1 and 2 let the attempt succeed, while the last row has chance 0. Level
    // 3 has no row of its own and falls back to that last one.
    DatabaseManager::Instance().Substitute<ArtifactLevelUpPerDataTable>(
        {{1, {1, 1'000'000}}, {2, {2, 1'000'000}}, {9, {9, 0}}});
    StartScene();
    auto& artifacts = ArtifactSystem::Instance();
    const ArtifactItem& capped = *artifacts.GetArtifact(1);
    const ArtifactItem& unlucky = *artifacts.GetArtifact(2);
    const BigWrapper bare = Bonus(capped.StatType());
    TriggerEvent(ArtifactSystem::OnRequestAddArtifactItem{{{1, 3}, {2, 3}}});
    // The first artifact reaches its cap of 2 with two copies, and the third attempt is refused at
    // no cost. The second one also reaches 2, loses its last copy on the failed step to 3, and has
    // none left for the fourth attempt.
    for (int key : {1, 1, 1, 2, 2, 2, 2}) TriggerEvent(ArtifactSystem::OnRequestLevelUpArtifactItem{key});

    EXPECT_EQ(capped.Quantity().Value(), 1);
    EXPECT_EQ(Bonus(capped.StatType()), bare + 2 * capped.Peek().LevelUp_Stat);
    EXPECT_EQ(unlucky.Quantity().Value(), 0);
    EXPECT_EQ(unlucky.Level().Value(), 2) << "a level without a row takes the last row's chance";
}

TEST_F(SanctuaryTest, OnlyOpenSlotsOfTheActivePresetCount) {
    StartScene();
    auto& essences = EssenceSystem::Instance();
    // Collects the stat modifiers that essences have put in place, recognized by the start of
    // their id.
    const auto raisedStats = [] {
        std::vector<std::pair<EStats, BigWrapper>> raised;
        for (const auto& [stat, modifiers] : StatSystem::Instance().GetStatMediator().GetModifiers()) {
            for (const auto& [id, modifier] : modifiers) {
                if (id.starts_with("Essence_")) raised.emplace_back(stat, modifier.Value);
            }
        }
        return raised;
    };
    // Expects exactly one modifier, that of slot 1 in the given preset, so a leftover from an
    // earlier option would fail.
    const auto isOptionOf = [&](int preset) {
        const StatOptionDataField& option = essences.GetEssencePlayData(preset, 1).StatPeek();
        return testing::ElementsAre(testing::Pair(option.StatType, option.LevelUpStat));
    };
    const EessenceDataField& slot = Row<EessenceDataTable>(1);
    Give(slot.OptionChange_NeedItemID, 1e6);
    // The cost of a change is covered, so the refusal comes from the slot still being locked.
    EXPECT_FALSE(essences.TryChangeStat(1, 1));
    EXPECT_FALSE(essences.TryUnlock());
    Give(slot.Unlock_NeedItemID, slot.LevelUp_NeedItem_Cnt);
    ASSERT_TRUE(essences.TryUnlock());

    for (int i = 0; i < 10; ++i) {
        // Changes alternate between presets 1 and 2. Those made to preset 2 must succeed without
        // touching the stats, since preset 1 is active.
        ASSERT_TRUE(essences.TryChangeStat(1 + i % 2, 1));
        EXPECT_THAT(raisedStats(), isOptionOf(1));
    }
    essences.EssencePreset.Set(2);
    // The matcher holds copies of the expected values, so it can be used after the restart without
    // asking the earlier system again.
    const auto secondPreset = isOptionOf(2);
    EXPECT_THAT(raisedStats(), secondPreset);
    RestartGame();
    EXPECT_THAT(raisedStats(), secondPreset);
    EXPECT_EQ(EssenceSystem::Instance().LastUnlockedKey(), 1);
}

TEST_F(SanctuaryTest, ASlateStopsAtItsCap) {
    EditRow<SlateDataTable>(1, [](auto& row) { row.MaxLv = 1; });
    StartScene();
    // The row is copied, so the checks after the restart do not depend on the table object read
    // here.
    const SlateDataField row = Row<SlateDataTable>(1);
    EXPECT_FALSE(SlateSystem::Instance().TryLevelUp(1));
    // Enough for two levels, so the second refusal is due to the cap. The unspent half must still
    // be there after the restart.
    Give(row.LevelUp_NeedItemID, 2 * row.LevelUp_NeedItem_Cnt);
    EXPECT_TRUE(SlateSystem::Instance().TryLevelUp(1));
    EXPECT_FALSE(SlateSystem::Instance().TryLevelUp(1));
    RestartGame();
    EXPECT_EQ(Held(row.LevelUp_NeedItemID), row.LevelUp_NeedItem_Cnt);
    EXPECT_EQ(Bonus(row.Stat_Type), row.LevelUp_Stat);
}

}  // namespace
}  // namespace lf
