/*
 * Plays short fights with the real hero and checks what he does by himself, under the stick and
 * when hurt. Most tests spawn monsters, count hits or events through the fixture's scope, and move
 * time on with the engine's step calls. Tests that need him not to fight by himself set his type
 * to Player first. Time spans and distances are chosen close to the limits they test, so changing
 * one usually means working out the others again.
 */
#include <gmock/gmock.h>

#include "battle/actors/arena_fixture.h"
#include "battle/ai/ai_action_change_target.h"
#include "battle/hero/character_player_dash.h"
#include "contracts/game_events.h"
#include "contracts/hero_events.h"
#include "contracts/stage_events.h"
#include "engine/world/figure.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "kit/characters/character_controller.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/feedbacks.h"

namespace lf {
namespace {

using testing::ElementsAre;

class TheHero : public ArenaFixture {
protected:
    // Keeps the order in which the figures are found, so a test with ElementsAre also fixes that
    // order.
    static std::vector<std::string> Pictures() {
        std::vector<std::string> pictures;
        for (const Figure* figure : Hero().Object().GetComponentsInChildren<Figure>())
            pictures.push_back(figure->Picture());
        return pictures;
    }

    Scope scope;
};

TEST_F(TheHero, KeepsHisShareOfHealthWhenHisMaximumChanges) {
    EXPECT_EQ(HeroHealth().CurrentHealth(), StatSystem::Instance().HP().Value());
    // Half is set before the maximum grows, so a hero who kept the same amount instead of the same
    // share would fail the last check.
    HeroHealth().SetHealth(HeroHealth().MaximumHealth / 2);
    AddStat(EStats::HP, 2000);
    EXPECT_GT(HeroHealth().MaximumHealth, 2000);
    EXPECT_EQ(HeroHealth().CurrentHealth(), HeroHealth().MaximumHealth / 2);
}

TEST_F(TheHero, WalksUpToAMonsterAndStrikesFasterWithAttackSpeed) {
    const Health& monster = Spawn({5, 0, 20}).GetHealth();
    int hits = 0;
    scope.Observe(monster.OnHit, [&] { ++hits; });
    // Waits for the first hit so that the walk is not part of the six seconds measured below.
    ASSERT_TRUE(engine->StepUntil([&] { return hits > 0; }, 5));
    const auto hitsInSixSeconds = [&] {
        hits = 0;
        engine->StepFor(6);
        return hits;
    };
    const int plain = hitsInSixSeconds();
    AddStat(EStats::ATKSpeed, 20000);
    EXPECT_NEAR(plain, 10, 1);
    // The counter starts from zero again, so this is a fresh six seconds: about ten blows before
    // the modifier, about twenty with it.
    EXPECT_NEAR(hitsInSixSeconds(), 20, 1);
}

TEST_F(TheHero, OneStrikeCutsThroughThreeMonsters) {
    int hits = 0;
    // All six stand on one spot in reach. At about ten blows in six seconds, half a second has
    // room for one, so three hits mean three monsters struck together.
    for (int i = 0; i < 6; ++i) scope.Observe(Spawn({0, 0, 2.5f}).GetHealth().OnHit, [&] { ++hits; });
    engine->StepFor(0.5);
    EXPECT_EQ(hits, 3);
}

TEST_F(TheHero, HisDeathIsReportedASecondLaterUnlessANewStageHasBegun) {
    int reports = 0;
    scope.Listen<game_events::OnCharacterDeath>([&] { ++reports; });
    HeroHealth().Kill();
    // Stops just short of the second after which a death is reported. The stage change must cancel
    // that report, so the two further seconds bring none.
    engine->StepFor(0.9);
    Hero().Object().Hide();
    TriggerEvent(stage_events::OnStageChanged{101});
    Hero().Object().Show();
    engine->StepFor(2);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(HeroHealth().CurrentHealth(), HeroHealth().MaximumHealth);
    EXPECT_EQ(Hero().Condition(), ECharacterCondition::Normal);

    HeroHealth().Kill();
    // The same wait without a stage change: 1.1 seconds is enough for the single report.
    engine->StepFor(1.1);
    EXPECT_EQ(reports, 1);
}

TEST_F(TheHero, FollowsTheStickToTheEdgeOfTheMapAndFightsOnWhenItIsLetGo) {
    Spawn({0, 0, 30});
    TriggerEvent(hero_events::OnRequestPlayerMove{{1, 0}});
    engine->StepFor(3);
    // Three seconds are more than he needs to reach the edge, so the position can be compared
    // exactly. He takes no target while the stick leads him.
    EXPECT_EQ(Hero().Object().Position(), Vec3(12.5f, 0, 0));
    EXPECT_EQ(Hero().Brain()->Target(), nullptr);

    // A push of 0.1 already counts as letting go. One event must be enough to send him toward the
    // monster at z 30.
    TriggerEvent(hero_events::OnRequestPlayerMove{{0.1f, 0}});  // the stick speaks only when it changes
    engine->StepFor(1);
    EXPECT_GT(Hero().Object().Position().z, 3);
}

TEST_F(TheHero, StandsOnTheFloorAndEachLetGoOfTheStickStartsHisMindAfresh) {
    Hero().Object().SetPosition({1, 2, 3});
    // Hero and model are raised separately, so one step has to bring both down.
    Hero().Model()->LocalPosition.y = 1;
    engine->Step();
    EXPECT_EQ(Hero().Object().Position().y, 0);
    EXPECT_EQ(Hero().Model()->Position().y, 0);

    Spawn({0, 0, 3});
    // His mind must have left state 0 first, or finding it there afterwards would prove nothing.
    ASSERT_TRUE(engine->StepUntil([] { return Hero().Brain()->CurrentStateIndex() != 0; }, 5));
    TriggerEvent(hero_events::OnRequestPlayerMove{{0.05f, 0}});
    // No step lies between the event and these checks, so the reset has to happen while the event
    // is handled.
    EXPECT_EQ(Hero().CharacterType, ECharacterType::AI);
    EXPECT_EQ(Hero().Brain()->CurrentStateIndex(), 0) << "even when the stick was not his";
}

TEST_F(TheHero, ADashHurtsWhatItPassesOnceAndThenCoolsDown) {
    // Keeps him from striking by himself, so the hit counted below can be put down to the dash.
    Hero().CharacterType = ECharacterType::Player;
    int hits = 0;
    scope.Observe(Spawn({0, 0, 5}).GetHealth().OnHit, [&] { ++hits; });
    auto& dash = *Hero().FindAbility<CharacterPlayerDash>();
    // The path to z 10 leads through the monster at z 5. The second dash is asked for right after
    // the first and must be refused.
    dash.DashStart({0, 0, 10});
    engine->StepFor(0.6);
    EXPECT_NEAR(Hero().Object().Position().z, 10, 0.1);
    EXPECT_EQ(hits, 1);
    dash.DashStart({0, 0, 0});
    EXPECT_FALSE(dash.IsDashing());
}

TEST_F(TheHero, HisDashStrikesWithHisFinalDamageBeforeHisFirstDashAndAfterEachChange) {
    // A reference, so the checks after AddStat read the area's present values, while the damage
    // below is kept as a copy.
    const auto& area = Hero().Object().Require<DamageOnTouch>("DashDamageArea");
    const BigWrapper before = StatSystem::Instance().FinalDamage().Value();
    EXPECT_EQ(area.MinDamageCaused, before);
    AddStat(EStats::ATK, 5000);
    // Without a real rise the next two checks would also pass for an area that was never updated.
    ASSERT_GT(StatSystem::Instance().FinalDamage().Value(), before);
    EXPECT_EQ(area.MinDamageCaused, StatSystem::Instance().FinalDamage().Value());
    EXPECT_EQ(area.MaxDamageCaused, StatSystem::Instance().FinalDamage().Value());
}

TEST_F(TheHero, FlinchesOnlyNowAndThenUnderARainOfBlows) {
    int flinches = 0;
    scope.Observe(Feedbacks::Below(Hero().Object(), "DamageFeedback")->OnPlayed, [&] { ++flinches; });
    // Thirty blows over three seconds may give three flinches, one a second on average.
    for (int blow = 0; blow < 30; ++blow) {
        HeroHealth().Damage(1);
        engine->StepFor(0.1);
    }
    EXPECT_EQ(flinches, 3);
}

TEST_F(TheHero, TakesTheNearestTargetOrNoneWhenThatIsBehindAnObstacle) {
    Hero().CharacterType = ECharacterType::Player;
    auto& detection = *Hero().Object().GetComponentInChildren<AIActionChangeTarget>();
    Spawn({0, 0, -20});
    const SceneObject& nearest = Spawn({0, 0, 10}).Object();
    engine->StepFor(0.1);
    EXPECT_TRUE(detection.DetectTarget());
    EXPECT_EQ(Hero().Brain()->Target(), &nearest);

    // Stands between the hero and the monster at z 10, and leaves the one at z -20 in the open.
    SceneObject::Create("Wall").AddComponent<Collider>(
        Props{{"layer", "Obstacles"}, {"center", {0, 0, 5}}, {"size", {4, 4, 1}}});
    // Asked again at once, the detection still gives its earlier answer; a tenth of a second later
    // it looks anew.
    EXPECT_TRUE(detection.DetectTarget()) << "too soon to look again";
    engine->StepFor(0.1);
    EXPECT_FALSE(detection.DetectTarget());
    // The farther monster is not taken instead, although no wall hides it.
    EXPECT_EQ(Hero().Brain()->Target(), nullptr);
}

TEST_F(TheHero, WearsOneAvatarAndOneWingWhateverIsAskedFor) {
    using Adorns = CharacterAdornSystem;
    CreateSystem<Adorns>();
    std::vector<std::string> changes;
    scope.Listen<Adorns::OnAvatarChanged>(
        [&](const Adorns::OnAvatarChanged& change) { changes.push_back(change.AvatarName); });

    for (const char* name : {"Masa", "Nobody", "Ai", "Ai"}) TriggerEvent(Adorns::OnRequestChangeAvatar{name});
    for (const char* name : {"nothing", "bat", "fairy"}) {
        TriggerEvent(Adorns::OnRequestChangeWing{name});
        // Follows with no step between. In the last round it must not replace the fairy wings just
        // asked for.
        TriggerEvent(Adorns::OnRequestChangeWing{"flame"});
        engine->StepFor(0.2);
    }
    // Being hidden and shown again must not add a second wing or bring back another avatar.
    Hero().Object().Hide();
    Hero().Object().Show();
    engine->StepFor(0.2);

    // The fixture compares this in TearDown, so setting it here is early enough.
    expectedErrors = 2;
    EXPECT_THAT(changes, ElementsAre("Masa", "Ai", "Ai"));
    EXPECT_THAT(Pictures(), ElementsAre("figures/hero_mage", "figures/wing_fairy"));
}

}  // namespace
}  // namespace lf
