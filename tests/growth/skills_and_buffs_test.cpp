/*
 * Drives the skill and buff systems mostly through the events the game itself sends, then reads
 * the results back from the system singletons. Table edits come before StartScene, so the scene
 * starts on the edited rows. RestartGame is used where a result must outlive the session, and
 * Time::ShiftDateTime moves the clock without running a frame, so a test that needs the systems to
 * notice must also step the engine.
 */
#include "contracts/ads_events.h"
#include "contracts/dialog_events.h"
#include "data/tables/buff_table.h"
#include "engine/core/time.h"
#include "online/ads/ads_system.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

constexpr int FirstActive = 1;
constexpr int FirstPassive = 100;

class SkillsTest : public GrowthFixture {
protected:
    static SkillSystem& Skills() { return SkillSystem::Instance(); }
    static void LevelUp(int key) { TriggerEvent(SkillSystem::OnRequestLevelUpSkill{key}); }
};

TEST_F(SkillsTest, DeckEditsCountOnceConfirmed) {
    // Skill 2 alone stays locked, so the default deck is expected to skip it and take the next
    // keys in order: 1, 3, 4, 5, 6.
    for (const auto& [key, row] : OrderedMap(Table<SkillDataTable>().Fields)) {
        EditRow<SkillDataTable>(key, [](auto& skill) { skill.LockValue = skill.Key == 2 ? 9 : 0; });
    }
    StartScene();
    const auto firstDeck = [] { return Skills().GetSkillDeck(1)->Entries(); };
    EXPECT_THAT(firstDeck(), ElementsAre(Pair(0, 1), Pair(1, 3), Pair(2, 4), Pair(3, 5), Pair(4, 6)));

    // The edits go to a temporary copy. Removing 3 and 5 empties slots 1 and 3, the first request
    // for 8 takes slot 1, the lower one, and the repeated request must not fill slot 3 as well.
    Skills().InitializeTempSkillDeck();
    TriggerEvent(SkillSystem::OnRequestEquipSkill{7, 1});  // no room
    TriggerEvent(SkillSystem::OnRequestUnEquipSkill{3, 1});
    TriggerEvent(SkillSystem::OnRequestUnEquipSkill{5, 1});
    TriggerEvent(SkillSystem::OnRequestEquipSkill{8, 1});
    TriggerEvent(SkillSystem::OnRequestEquipSkill{8, 1});
    // Before the confirmation the real deck still holds skill 3 in slot 1.
    EXPECT_EQ(firstDeck().at(1), 3);
    TriggerEvent(SkillSystem::OnConfirmSkillDeck{1});

    RestartGame();
    EXPECT_THAT(firstDeck(), ElementsAre(Pair(0, 1), Pair(1, 8), Pair(2, 4), Pair(3, 0), Pair(4, 6)));
    EXPECT_THROW(Skills().GetTempSkillDeck(4), std::invalid_argument);
}

TEST_F(SkillsTest, ALevelTakesItsWholePriceOrNothing) {
    EditRow<SkillDataTable>(FirstPassive, [](auto& row) { row.MaxLv = 1; });
    StartScene();
    const CharacterSkill& skill = *Skills().GetSkill(FirstPassive);
    const SkillGradePrefabDataField& step = *skill.GradeStep();
    const BigWrapper before = Bonus(skill.GetStats());
    // Only the first of the three price items is in hand, so the request must fail without taking
    // any of it.
    Give(step.NeedItemID1, 1000);
    LevelUp(FirstPassive);
    EXPECT_EQ(Held(step.NeedItemID1), 1000);
    EXPECT_EQ(skill.Level().Value(), 0);

    // With the other two items supplied, the first request succeeds. MaxLv is 1, so the second
    // must neither raise the level nor charge again.
    for (int key : {step.NeedItemID2, step.NeedItemID3}) Give(key, 1e9);
    LevelUp(FirstPassive);
    LevelUp(FirstPassive);  // at the cap
    EXPECT_EQ(Held(step.NeedItemID1), 1000 - step.NeedItemCount1);
    EXPECT_EQ(skill.Level().Value(), 1);
    EXPECT_GT(Bonus(skill.GetStats()), before);
    EXPECT_EQ(skill.GetHitCount(2), -1);
}

TEST_F(SkillsTest, ACooldownRestartsOnlyWhenItsLengthHasChanged) {
    StartScene();
    CharacterSkill& skill = *Skills().GetSkill(FirstActive);
    const auto elapsed = [&] { return skill.CooldownTimer().Value()->CurrentTime(); };
    ASSERT_TRUE(skill.CanStartCoolTime());
    skill.StartCoolTime();
    engine->StepFor(1);
    // A second start with an unchanged length must leave the running timer alone. A restart here
    // would put the elapsed time back to 0.
    skill.StartCoolTime();
    EXPECT_GT(elapsed(), 0.8f);

    RequestAddStatModifier(EStats::SkillCoolTime, {"test", 5000});
    skill.StartCoolTime();
    EXPECT_EQ(elapsed(), 0);
    EXPECT_FALSE(skill.CanStartCoolTime());
    // Half of GetCoolTime(0) is enough under the 5000 modifier; the extra 0.2 seconds keeps the
    // check clear of the exact end.
    engine->StepFor(skill.GetCoolTime(0) / 2 + 0.2);
    EXPECT_TRUE(skill.CanStartCoolTime());
}

TEST_F(SkillsTest, TheCollectionLevelIsLeftBehindAtItsThreshold) {
    // Needs_Level is the total at which a row's level is left for the next one. After 0, 1, 2, 3
    // and 4 level-ups the result is 0, 1, 1, 2, 2; the last row has no successor, so reaching its
    // 4 changes nothing.
    DatabaseManager::Instance().Substitute<SkillLevelBuffDataTable>({
        {1, {.Key = 1, .Level = 0, .Needs_Level = 1}},
        {2, {.Key = 2, .Level = 1, .Needs_Level = 3}},
        {3, {.Key = 3, .Level = 2, .Needs_Level = 4}},
    });
    StartScene();
    for (int expected : {0, 1, 1, 2, 2}) {
        SkillLevelBuffSystem::Instance().UpdateLevelBuff();
        EXPECT_EQ(SkillLevelBuffSystem::Instance().BuffLevels().Value(), expected);
        Skills().GetSkill(FirstActive)->LevelUp();
    }
}

constexpr int GoldBuff = 1;
constexpr int HotTimeGold = 11;

class BuffsTest : public GrowthFixture {
protected:
    void MakeMoreSystems() override { Make<AdsSystem>(); }
    static BuffSystem& Buffs() { return BuffSystem::Instance(); }
    static const BuffDataField& GoldRow() { return Row<BuffDataTable>(GoldBuff); }
    // Plays the advertisement screen's part: it collects the cards requested while it listens and
    // closes each one, with true for an advertisement seen to its end. Outside this method no
    // listener answers a card request.
    static void Watch(bool toItsEnd) {
        Heard<ads_events::OnRequestShowAdCard> cards;
        TriggerEvent(BuffSystem::OnRequestActiveBuff{GoldBuff});
        for (const auto& card : cards) card.OnClosed(toItsEnd);
    }
    // The step after the shift gives the systems time to poll the new date, since moving the clock
    // alone ends no buff.
    void Pass(TimeSpan span) {
        Time::ShiftDateTime(span);
        engine->StepFor(1.1);
    }
};

TEST_F(BuffsTest, OnlyAWatchedAdvertisementCountsAndOnlySoOftenADay) {
    StartScene();
    Heard<dialog_events::OnRequestShow> dialogs;
    Heard<AdsSystem::OnAdsWatched> watched;
    Watch(false);
    TriggerEvent(BuffSystem::OnRequestActiveBuff{GoldBuff});  // no screen to play it
    // One dialog for the advertisement closed early and one for the request that no screen
    // answered.
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(Buffs().IsActiveBuff(GoldBuff));

    // The loop runs once more than the limit, and the extra round must not count. The bonus stays
    // at a single Stat_Value, so repeated activations do not stack.
    for (int i = 0; i <= GoldRow().DailyLimit; ++i) Watch(true);
    EXPECT_EQ(std::ssize(watched), GoldRow().DailyLimit);
    EXPECT_EQ(Bonus(GoldRow().Stat_Type), GoldRow().Stat_Value);
    Pass(1h);
    EXPECT_EQ(Buffs().GetRemainAdCount(GoldBuff), 0);
    Pass(24h);
    EXPECT_EQ(Buffs().GetRemainAdCount(GoldBuff), GoldRow().DailyLimit);
}

TEST_F(BuffsTest, ABuffRunsOnWhileTheGameIsClosedAndEndsDuringPlay) {
    // AdsCoolTime is in minutes: 30 minus the 20 spent closed leaves 600 seconds.
    EditRow<BuffDataTable>(GoldBuff, [](auto& row) { row.AdsCoolTime = 30; });
    StartScene();
    Watch(true);
    RestartGame(20min);
    EXPECT_NEAR(Buffs().GetRemainingBuffTime(GoldBuff), 600, 1);
    EXPECT_EQ(Bonus(GoldRow().Stat_Type), GoldRow().Stat_Value);

    Pass(10min);
    EXPECT_FALSE(Buffs().IsActiveBuff(GoldBuff));
    EXPECT_EQ(Bonus(GoldRow().Stat_Type), 0);
}

TEST_F(BuffsTest, HotTimeAddsToWhatIsLeft) {
    StartScene();
    // With advertisements removed, the advertisement buff is granted though nothing here answers a
    // card.
    AdsSystem::SetRemoveAds(true);
    const float length = 60.0f * static_cast<float>(Row<BuffDataTable>(HotTimeGold).AdsCoolTime);
    Buffs().RequestActiveHotTimeFreeBuff();
    Buffs().RequestActiveHotTimeFreeBuff();  // the day's one is used
    Buffs().RequestActiveHotTimeAdsBuff();
    EXPECT_EQ(Buffs().GetRemainingBuffTime(HotTimeGold), 2 * length);

    // Two lengths were running and 2.5 have passed. The new buff must count from now, giving one
    // full length, not from the old end, which would leave half.
    Time::ShiftDateTime(FromSeconds(2.5 * length));  // over, but not polled yet
    Buffs().RequestActiveHotTimeAdsBuff();
    EXPECT_EQ(Buffs().GetRemainingBuffTime(HotTimeGold), length);
}

TEST_F(BuffsTest, OnlyALaterDayBringsBackTheDailyUses) {
    StartScene();
    AdsSystem::SetRemoveAds(true);
    engine->StepFor(2);
    Buffs().RequestActiveHotTimeFreeBuff();
    // The clock goes back a day, returns, then reaches a new day. Only the last step restores the
    // free use. The advertisement buff requested while the clock is back must not make the return
    // look like a later day.
    for (const auto& [days, left] : {std::pair{-1, 0}, {1, 0}, {1, 1}}) {
        Time::ShiftDateTime(std::chrono::days(days));
        engine->StepFor(2);
        EXPECT_EQ(Buffs().GetRemainFreeCount(HotTimeGold), left);
        Buffs().RequestActiveHotTimeAdsBuff();
    }
}

TEST_F(BuffsTest, EndingABuffKeepsALiveOneOfTheSameStat) {
    EditRow<BuffDataTable>(2, [](auto& row) { row.Stat_Type = EStats::BuffGoldPer, row.Stat_Value = 1; });
    StartScene();
    Buffs().ActivateBuff(GoldBuff);
    Buffs().ActivateBuff(2);
    // Both buffs feed the same stat, so the removal must take off only buff 2's share of 1.
    TriggerEvent(BuffSystem::OnRequestRemoveBuff{2});
    EXPECT_EQ(Bonus(EStats::BuffGoldPer), GoldRow().Stat_Value);
}

TEST_F(BuffsTest, TheRemovalPackageMakesAdvertisementBuffsPermanent) {
    StartScene();
    TriggerEvent(AdsSystem::OnPurchaseAdRemovePackage{});
    // After 400 days a timed buff would long be over, so the entry must be the Forever marker,
    // restored from the save. Hot time is not part of the package.
    RestartGame(std::chrono::days(400));
    engine->StepFor(2);
    EXPECT_EQ(Buffs().ActiveBuffs().At(GoldBuff), BuffSystem::Forever);
    EXPECT_EQ(Bonus(GoldRow().Stat_Type), GoldRow().Stat_Value);
    EXPECT_FALSE(Buffs().IsActiveBuff(HotTimeGold));
}

}  // namespace
}  // namespace lf
