/*
 * Follows monsters, bosses and pets through spawning, fighting, cutscenes, death and reuse. The
 * fixture turns the hero into a passive target with plenty of health and records the wounds he
 * takes, so a test reads a monster's attacks from one list. Reuse is played by hiding a monster
 * and calling Place on it again. Cutscene tests send the events themselves, and their order
 * decides when a boss is hidden, grown and free to fight.
 */
#include <gmock/gmock.h>

#include "battle/actors/arena_fixture.h"
#include "battle/monsters/character_boss_skill.h"
#include "battle/pets/ai_action_follow_target.h"
#include "battle/pets/pet_controller.h"
#include "contracts/spawner_events.h"
#include "growth/profile/game_setting_system.h"
#include "kit/characters/character_controller.h"

namespace lf {
namespace {

using testing::ElementsAre;

// The hero stands still and takes it.
class Monsters : public ArenaFixture {
protected:
    Monsters() {
        Hero().CharacterType = ECharacterType::Player;
        // Enough health to outlast the blows in these tests.
        AddStat(EStats::HP, 100000);
        // Rounded, so that tests can compare wounds with whole numbers.
        scope.Observe(HeroHealth().OnHit, [this] { wounds.push_back(HeroHealth().LastDamage().Round()); });
    }

    // Declared before the scope and therefore destroyed after it, since the scope's listener
    // writes here.
    std::vector<BigWrapper> wounds;
    Scope scope;
};

TEST_F(Monsters, HealthGrowsByTheInexactFloatFactor) {
    MonsterController& monster = Spawn({0, 0, 9});
    // A factor of 11000 means 1.1, applied twice at level 2: 100 × 1.1 × 1.1 = 121. The last
    // digits come from float arithmetic and are part of what is expected.
    Place(monster, {0, 0, 9}, {.Key = Harmless, .MonsterLevel = 2, .HP = 100, .ExponentValue_HP = 11000}, false);
    EXPECT_EQ(monster.GetHealth().CurrentHealth(), BigWrapper::Parse("121.000004"));
}

TEST_F(Monsters, OneWaitsOnItsSpotThenWalksUpAndStrikesInItsRhythm) {
    const SceneObject& monster = Spawn({0, 0, 6}, Brute).Object();
    // Just before it sets off.
    engine->StepFor(0.45);
    EXPECT_EQ(monster.Position(), Vec3(0, 0, 6));
    engine->StepFor(0.6);
    // Of the 1.05 seconds so far about 0.53 are spent walking at 3.5 a second, which puts it near
    // z 4.15.
    EXPECT_NEAR(monster.Position().z, 6 - 3.5 * 0.53, 0.15);

    ASSERT_TRUE(engine->StepUntil([&] { return !wounds.empty(); }));
    // The first blow has landed. At about 1.5 seconds apart, two more fit into 3.2 seconds and a
    // third does not.
    engine->StepFor(3.2);
    EXPECT_THAT(wounds, ElementsAre(41, 41, 41));
}

TEST_F(Monsters, WeakeningNeverTurnsABlowIntoHealing) {
    // An attack of 40 wounds for 41. Taking off 2500 basis points, a quarter, leaves 30 and a
    // wound of 31. Taking off 30000 would make the attack negative, and the wound stops at 1.
    for (const auto [basisPoints, wound] : {std::pair{2500, 31}, {30000, 1}}) {
        AddStat(EStats::MobATKPer, basisPoints);
        wounds.clear();
        SceneObject& monster = Spawn({0, 0, 2}, Brute).Object();
        ASSERT_TRUE(engine->StepUntil([&] { return !wounds.empty(); }));
        EXPECT_EQ(wounds.front(), wound);
        // Out of the way, so the first wound of the next round comes from the next monster.
        monster.Hide();
    }
}

TEST_F(Monsters, TheDeadDissolveIntoThePoolButAnOldDissolveSparesTheNextUse) {
    MonsterController& monster = Spawn({0, 0, 2}, Brute);
    engine->StepFor(0.15);
    // Killed before its first blow lands. For the next 0.8 seconds it is still dissolving, so it
    // stays active but must not strike.
    monster.GetHealth().Kill();
    engine->StepFor(0.8);
    EXPECT_TRUE(monster.Object().IsActive());
    EXPECT_THAT(wounds, testing::IsEmpty());

    monster.Object().Hide();
    // Used again before the first dissolve is over. If that one still ran to its end, it would
    // switch the monster off during the next second.
    Place(monster, {0, 0, 2}, Row<MonsterDataTable>(Brute), false);
    engine->StepFor(1);
    EXPECT_TRUE(monster.Object().IsActive());
    EXPECT_THAT(wounds, ElementsAre(41));

    monster.GetHealth().Kill();
    // With nothing to interrupt it, a dissolve is over within a second.
    engine->StepFor(1);
    EXPECT_FALSE(monster.Object().IsActive());
}

TEST_F(Monsters, AReusedBossReportsEachHitOnceAndFollowsTheDamageSettingUntilItDies) {
    auto& settings = CreateSystem<GameSettingSystem>();
    MonsterController& boss = Spawn({0, 0, 9}, Harmless, "monsters/boss_ogre");
    // Gives the boss two lives. A listener left over from the first would report each hit twice.
    boss.Object().Hide();
    Place(boss, {0, 0, 9}, Row<MonsterDataTable>(Harmless), true);
    std::vector<BigWrapper> reported;
    scope.Listen<spawner_events::OnBossHpChanged>(
        [&](const spawner_events::OnBossHpChanged& hp) { reported.push_back(hp.CurrentHp); });

    boss.GetHealth().Damage(400'000);
    settings.IsDamage.Set(false);
    EXPECT_FALSE(boss.GetHealth().IsFloatingTextFeedback);
    // More than the 600,000 it has left, so the reported health is 0 and not a negative number.
    boss.GetHealth().Damage(700'000);
    EXPECT_THAT(reported, ElementsAre(600'000, 0));

    settings.IsDamage.Set(true);
    // Health comes back without a new Init, so nothing is bound to the boss again: the hit goes
    // unreported and the setting no longer reaches it.
    boss.GetHealth().Revive();
    boss.GetHealth().Damage(1);
    EXPECT_THAT(reported, ElementsAre(600'000, 0)) << "its death ends what its row bound";
    EXPECT_FALSE(boss.GetHealth().IsFloatingTextFeedback);
}

TEST_F(Monsters, ABossBitesHurlsAndBreathesInTurnAndEachOfThemHurts) {
    const SceneObject& boss = Spawn({0, 0, 5}, Brute, "monsters/boss_dragon").Object();
    std::vector<std::string> skills;
    scope.Observe(boss.Require<Animator>("Model").OnStateChanged, [&](const Animator::Change& change) {
        // A change may have no target state, so the pointer is tested first. States outside the
        // skill machine are left out.
        if (change.To && change.To->Machine == "Skills") skills.push_back(change.To->Name);
    });
    engine->StepFor(2.9);
    EXPECT_THAT(skills, testing::IsEmpty());
    engine->StepFor(15);
    // The fourth skill is the first one again, which shows that the turn wraps around.
    EXPECT_THAT(skills, ElementsAre("Bite", "Hurl", "Breath", "Bite"));
    // The list may hold repeats and other wounds; these four must be among them.
    EXPECT_THAT(wounds, testing::IsSupersetOf<BigWrapper>({41, 51, 31, 16}));
}

TEST_F(Monsters, ADungeonBossIsHiddenAndOutOfTheFightUntilItHasGrown) {
    using namespace cutscene_events;
    SceneObject& boss = Spawn({0, 0, 3}, Brute, "monsters/boss_lich").Object();
    // Lifted off the floor, so that the landing checked below has a height to come down from.
    boss.LocalPosition.y = 2;
    int landings = 0;
    scope.Listen<OnRequestShowBossSpawnEffect>([&] { ++landings; });
    TriggerEvent(OnCutsceneStarted{ECutsceneType::Dungeon});
    // The hero stands within easy reach all this time, yet the wounds are still empty further
    // down.
    engine->StepFor(5);
    EXPECT_EQ(boss.LocalScale, Vec3(0));

    TriggerEvent(OnRequestMonsterBigger{});
    engine->StepFor(2);
    EXPECT_EQ(boss.LocalScale, Vec3(1));
    EXPECT_EQ(boss.Position(), Vec3(0, 0, 3));
    EXPECT_EQ(landings, 1);
    EXPECT_THAT(wounds, testing::IsEmpty());

    // Growing is not enough to start the fight; it begins when the cutscene is reported complete.
    TriggerEvent(OnCutsceneCompleted{ECutsceneType::Dungeon});
    EXPECT_TRUE(engine->StepUntil([&] { return !wounds.empty(); }, 3));
}

TEST_F(Monsters, TheFieldKeepsOnTheFloorOnlyWhoStandsOnItAndABossGrowsBackToItsOwnSize) {
    using namespace cutscene_events;
    SceneObject& monster = Spawn({0, 0, 30}).Object();
    SceneObject& boss = Spawn({0, 0, 20}, Harmless, "monsters/boss_lich").Object();
    // Set before the cutscene shrinks it, so growing back to a plain 1 would be noticed.
    boss.LocalScale = Vec3(1.5f);
    TriggerEvent(OnCutsceneStarted{ECutsceneType::Dungeon});
    engine->StepFor(1);
    monster.LocalPosition.y = boss.LocalPosition.y = 2;
    engine->StepFor(0.1);
    EXPECT_EQ(monster.LocalPosition.y, 0);
    EXPECT_EQ(boss.LocalPosition.y, 2) << "a boss in its entrance is not held down";

    TriggerEvent(OnRequestMonsterBigger{});
    engine->StepFor(2);
    EXPECT_EQ(boss.LocalScale, Vec3(1.5f));
    // The same lift as before, but with the entrance over the boss is put down like the others.
    boss.LocalPosition.y = 2;
    engine->StepFor(0.1);
    EXPECT_EQ(boss.LocalPosition.y, 0);
}

TEST_F(Monsters, ABossWhoseEntranceWasCutShortComesBackWholeFromThePool) {
    using namespace cutscene_events;
    MonsterController& boss = Spawn({0, 0, 20}, Harmless, "monsters/boss_lich");
    TriggerEvent(OnCutsceneStarted{ECutsceneType::Dungeon});
    ASSERT_EQ(boss.Object().LocalScale, Vec3(0));
    // It goes back at size 0. If the next use took that for its own size, it could never grow
    // again.
    boss.Object().Hide();

    Place(boss, {0, 0, 20}, Row<MonsterDataTable>(Harmless), true);
    EXPECT_EQ(boss.Object().LocalScale, Vec3(1));
    // A second, complete entrance shows that the remembered size is right as well as the visible
    // one.
    TriggerEvent(OnCutsceneStarted{ECutsceneType::Dungeon});
    TriggerEvent(OnRequestMonsterBigger{});
    engine->StepFor(2);
    EXPECT_EQ(boss.Object().LocalScale, Vec3(1));
}

TEST_F(Monsters, TypedDamageFreezesAndSlowsForItsTime) {
    Hero().CharacterType = ECharacterType::Player;
    const MonsterController& monster = Spawn({0, 0, 30});
    const auto walkedInASecond = [&] {
        const float from = monster.Object().Position().z;
        engine->StepFor(1);
        return from - monster.Object().Position().z;
    };
    // Lets the monster finish its wait and get up to speed before the blow.
    engine->StepFor(1);
    monster.GetHealth().Damage(Blow{.TypedDamages = {{.FreezeSeconds = 1, .SlowSeconds = 2, .SlowFactor = 0.5f}}});
    // Both effects start together. The freeze fills the first second, the slow has one second left
    // for 3.5 × 0.5 = 1.75, and the third second is at full speed.
    for (const float expected : {0.0f, 1.75f, 3.5f}) EXPECT_NEAR(walkedInASecond(), expected, 0.15);
}

TEST_F(Monsters, APetWithoutATargetStandsStill) {
    const SceneObject& pet = Templates::Get("pets/fox").Instantiate();
    engine->Step();
    auto& follow = *pet.GetComponentInChildren<AIActionFollowTarget>();
    // Takes the target away after the pet has had one step beside the hero.
    Hero().Object().Destroy();
    engine->Step();
    ASSERT_EQ(follow.Brain().Target(), nullptr);
    const Vec3 place = pet.Position();
    engine->StepFor(3);
    EXPECT_LT(glm::distance(pet.Position(), place), 0.2f);
}

TEST_F(Monsters, APetLandsAndKeepsUpWithTheHeroEvenInACorner) {
    SceneObject& pet = Templates::Get("pets/fox").InstantiateInactive();
    pet.LocalPosition = {0, 2, 0};
    pet.RequireComponent<PetController>().Init();
    // Checked while the pet is still hidden, so Init itself has to put it on the floor.
    EXPECT_EQ(pet.Position().y, 0);
    pet.Show();

    for (const Vec3 place : {Vec3(99, 0, 99), Vec3(0, 0, 20)}) {
        // The first place lies far beyond the map's edge, so the pet is measured against where the
        // hero really ends up.
        Hero().Controller().MovePosition(place);
        engine->StepFor(20);
        EXPECT_LT(glm::distance(pet.Position(), Hero().Object().Position()), 3.2f);
    }
}

}  // namespace
}  // namespace lf
