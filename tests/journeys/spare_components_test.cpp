// The battle's components that none of the game's own templates uses yet, each put to work once.

#include <fmt/format.h>

#include "battle/cutscene/cutscene_system.h"
#include "battle/hero/character_player_dash.h"
#include "battle/hero/character_player_stat_updater.h"
#include "battle/monsters/monster_controller.h"
#include "battle/skills/base_skill.h"
#include "battle/skills/character_player_skill.h"
#include "battle/skills/skill_companions.h"
#include "battle/skills/skill_mulitple_pooller.h"
#include "battle/skills/user_skill_slot_list.h"
#include "battle/spawning/monster_spawn_point.h"
#include "battle/stage/stage_system.h"
#include "contracts/camera_events.h"
#include "data/tables/stage_tables.h"
#include "engine/camera/camera_brain.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/slider.h"
#include "engine/platform/assets.h"
#include "engine/scene/object_template.h"
#include "growth/skills/skill_system.h"
#include "journeys/battle_journey.h"
#include "kit/brains/ai_brain.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/level_manager.h"
#include "kit/weapons/character_handle_weapon.h"

namespace lf::playtest {
namespace {

// An empty field, the hero idle at the origin and one sturdy monster standing six units before him.
class SpareComponents : public BattleJourney {
protected:
    // The order matters. The stage is stopped before the test's own monster is spawned, and the
    // hero goes to the origin after a last second of running, so the distances in the tests are
    // measured from z = 0 to the monster at z = 6.
    SpareComponents() {
        Wait(1);
        StageSystem::Instance().Stop();
        Hero().CharacterType = ECharacterType::Player;
        Hero().Brain()->Stop();
        Boost(EStats::Hit, 1'000'000'000);
        Wait(1);
        Hero().Object().SetPosition(Vec3(0));

        auto& spawner = SpawnerSystem::Instance();
        // The monster kind comes from the current stage's record, which can still be read after
        // the stage is stopped. The returned id is the key into Monsters().
        const int id = spawner.Spawn({0, 0, 6}, StageSystem::Instance().CurrentStageRecord().MobID01, false);
        monster = &spawner.Monsters().at(id)->Object().RequireComponent<Character>();
        // The inner assignment raises the maximum first and then passes the same value on as the
        // current health. The monster must outlive every blow, since the tests keep a pointer to
        // it.
        monster->GetHealth()->SetHealth(monster->GetHealth()->MaximumHealth = 1'000'000'000);
        monster->Brain()->Stop();
    }

    static Character& Hero() { return *LevelManager::FindPlayer(); }
    // Puts the JSON in place as an asset and then fetches it as a template, so the substitution
    // has to come first. Nothing is created in the scene yet. Other templates refer to it by the
    // same path, as the shell below does with "spare/Puff".
    static const ObjectTemplate& Define(const std::string& name, std::string json) {
        Assets::Substitute("templates/spare/" + name + ".json", std::move(json));
        return Templates::Get("spare/" + name);
    }

    // Not owned: it points into the spawned object and is good as long as that monster stays in
    // the scene.
    Character* monster;
};

// Each round sends one missile at the monster and expects two damage events, one from the missile
// and one from the explosion that it calls up by name.
TEST_F(SpareComponents, AMissileGivesWayToAnExplosionOfTheSameSkill) {
    // Goes into the formatted texts as an argument, so its braces stay single, while those of the
    // format strings themselves are doubled.
    constexpr char Area[] = R"("SkillDamage": {}, "Collider": {"radius": 1, "touches": ["Enemies"]},
                               "DamageOnTouch": {"isSkill": true})";
    // The missile knows its explosion by name alone, so the explosion has to be in the hero's pool
    // before the missile flies.
    SkillMulitplePooller& pool = *Hero().FindAbility<CharacterPlayerSkill>()->SkillPooler();
    for (const auto& [missile, blast] :
         {std::pair{"FireBall", "FireExplotion"}, {"IceLance", "IceLanceExplotion"}, {"FireBall", "FireTornado_Cos"}}) {
        SCOPED_TRACE(blast);
        const auto blastJson = R"({{"components": {{{}, "PoolableObject": {{"lifeTime": 0.2}}, "{}": {{}}}}}})";
        pool.AddPool(Define(blast, fmt::format(fmt::runtime(blastJson), Area, blast)), 1);
        const auto missileJson = R"({{"components": {{{}, "WeaponProjectile": {{}}, "{}": {{}},
            "DamageUpdater": {{"onHit": ["OnHitExplotion"], "explotionSkillName": "{}"}}}}}})";
        // Named after the blast rather than the missile, because FireBall occurs in two rounds and
        // the second would replace the template of the first. The object is made inactive so that
        // it does nothing before it has its skill, target and character.
        auto& skill =
            Define(fmt::format("before_{}", blast), fmt::format(fmt::runtime(missileJson), Area, missile, blast))
                .InstantiateInactive()
                .RequireComponent<BaseSkill>();

        // Made anew in each round, so the hits of the round before are not counted.
        const EventLog<SkillSystem::OnSkillDamaged> hits;
        skill.Init(*SkillSystem::Instance().GetSkill(3));
        skill.SetTarget(monster->Object());
        skill.SetCharacter(Hero());
        skill.StartEffect();
        Wait(1.5);
        // The test gives the skill to the missile alone. The second event carrying ID 3 as well
        // shows that the explosion took it over.
        EXPECT_THAT(hits, testing::AllOf(testing::SizeIs(2),
                                         testing::Each(testing::Field(&SkillSystem::OnSkillDamaged::SkillID, 3))));
        EXPECT_THAT(Scenes::FindAll<BaseSkill>(false), testing::IsEmpty());
    }
}

TEST_F(SpareComponents, AShowProjectileLeavesItsExplosionAndItsTrailForAWhile) {
    Define("Puff", "{}");
    // The shell starts 4 units to the side of the monster at 8 units a second, so it arrives
    // within half a second, well inside the first wait.
    const Ref<SceneObject> shell = Define("Shell", R"({"position": [-4, 0.6, 6], "children": {"Trail": {}},
        "components": {"Collider": {"radius": 0.3, "touches": ["Enemies"]},
                       "Projectile": {"explosion": "spare/Puff", "velocity": [8, 0]}}})")
                                       .Instantiate();
    // Fetched while the shell still exists. After the hit the shell is gone and its child could
    // not be reached through it, though the trail itself lives on for a while.
    const Ref<SceneObject> trail = shell->Child(0);
    Wait(1);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(trail);
    Wait(2);
    EXPECT_FALSE(trail);
    EXPECT_TRUE(Scenes::Find("Puff"));
    Wait(2);
    EXPECT_FALSE(Scenes::Find("Puff"));
}

// The runner starts at the origin and dashes towards the monster at z = 6. It should halt about
// 1.5 units short, where its stopper of radius 1 meets the monster's own collider.
TEST_F(SpareComponents, ADashByHandStopsAtAnEnemyAndItsBarRefills) {
    Assets::Substitute("layouts/spare/Bar.qml",
                       "import QtQuick\nimport Engine\nSlider { Attach { type: \"DashBar\" } }");
    const auto& bar = Layouts::Load("spare/Bar").RequireComponent<Slider>();
    SceneObject& runner = Define("Runner", R"({"components": {
        "Collider": {"layer": "Pets"}, "CharacterController": {}, "Character": {},
        "CharacterPlayerDash": {"mode": "Fixed", "cooldown": 2}, "CharacterCollision": {}},
        "children": {"DashStopper": {"components": {"Collider": {"radius": 1, "touches": ["Enemies"]}}}}})")
                              .Instantiate();
    runner.RequireComponent<Character>().CharacterType = ECharacterType::Player;
    // The hero has a dash of his own, which is turned off so that the bar shows the runner's
    // cooldown.
    Hero().FindAbility<CharacterPlayerDash>()->SetEnabled(false);

    runner.RequireComponent<CharacterPlayerDash>().PressDashButton();
    Wait(1.25);
    EXPECT_NEAR(runner.Position().z, 4.5, 0.6);
    // An even refill over the 2 s cooldown, counted from the press, would read 1.25 / 2 = 0.625
    // and fail. A reading of 0.5 means that it began about 0.25 s later.
    EXPECT_NEAR(bar.Value(), 0.5, 0.05);
}

TEST_F(SpareComponents, MarksOnTheFieldPlayTheirClipsAndADelayedSweepStrikes) {
    // DeActiveArea is the one clip with an event: half a second in, it switches the object off.
    Assets::Substitute("animators/spare.json", R"({"parameters": {}, "states": [
        {"name": "ActiveArea", "length": 1}, {"name": "DeActiveArea", "length": 1, "events": [[0.5, "DeActive"]]},
        {"name": "ScaleBigger", "length": 1}, {"name": "ScalSmaller", "length": 1}]})");
    // The mark starts inactive with its collider disabled, so the listener below is in place
    // before the delayed strike can begin.
    SceneObject& mark = Define("Mark", R"({"active": false, "position": [0, 0, 6], "components": {
        "Animator": {"graph": "spare"}, "SkillArea": {}, "FireTornado": {},
        "Collider": {"touches": ["Enemies"], "enabled": false}, "DamageOnTouch": {},
        "DelaySkillDamageOnTouch": {"onEnable": true}}})")
                            .Instantiate();
    int strikes = 0;
    const Subscription watch =
        mark.RequireComponent<DamageOnTouch>().OnHitDamageable.Subscribe([&](Health*) { ++strikes; });

    // Both components drive the same animator. The later call decides the clip, hence ScaleBigger
    // below.
    mark.RequireComponent<SkillArea>().OpenDecal();
    mark.RequireComponent<FireTornado>().StartAnimation();
    Wait(1.4);
    EXPECT_TRUE(mark.RequireComponent<Animator>().IsInState("ScaleBigger"));
    EXPECT_EQ(strikes, 0);
    mark.RequireComponent<FireTornado>().EndAnimation();
    // Closing goes last, so that DeActiveArea is the clip left running and its event at 0.5 s
    // falls within the wait of 0.6 s. The strike has to land in that same stretch.
    mark.RequireComponent<SkillArea>().CloseDecal();
    Wait(0.6);
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(SpareComponents, AMonsterIsPosedFacedAndArmedFromOutside) {
    SceneObject& body = monster->Object();
    // This brain replaces the one stopped in the constructor. Its single state first picks the
    // player as target, then turns to it and strikes the pose.
    monster->SetBrain(Define("Statue", R"({"components": {
        "AIActionAnimationRunner": {"state": "Attack"}, "AIActionForceLockAtTarget": {}, "AIActionTargetPlayer": {},
        "AIBrain": {"states": [{"name": "Pose", "actions":
            ["AIActionTargetPlayer", "AIActionForceLockAtTarget", "AIActionAnimationRunner"]}]}}})")
                          .Instantiate(&body)
                          .RequireComponent<AIBrain>());
    const SceneObject& badge = Define("Badge", R"({"components": {
        "SetOffset": {"target": "Model", "offset": [0, 0, 2]}, "LookAtCamera": {}}})")
                                   .Instantiate(&body);
    Wait(1);
    body.AddComponent<CharacterPlayerStatUpdater>().UpdateDamage(77);

    EXPECT_TRUE(monster->GetAnimator()->IsInState("Attack"));
    // The offset of 2 follows the model's facing. Turned to the hero, the badge stands at 6 - 2 =
    // 4; turned away, it would be at 8.
    EXPECT_NEAR(badge.Position().z, 4, 0.01) << "between the monster and the hero";
    const Vec3 sight = Normalized(badge.Position() - CameraBrain::Instance().View().Position);
    // The badge looks along the line of sight, away from the camera. A cosine within 0.001 of 1
    // allows less than three degrees of error.
    EXPECT_NEAR(glm::dot(badge.Rotation() * Forward, sight), 1, 0.001);
    EXPECT_EQ(monster->FindAbility<CharacterHandleWeapon>()->CurrentWeapon().DamageArea()->MaxDamageCaused, 77);
}

TEST_F(SpareComponents, AWaitForABlendEndsWithTheNextOneThatFinishes) {
    // Published before the wait begins, so it must not end it.
    TriggerEvent(camera_events::OnBlendCompleted{"before"});
    const Task<> wait = CutsceneSystem::Instance().WaitForBlendCompleted();
    Wait(1);
    EXPECT_FALSE(wait.IsDone());
    TriggerEvent(camera_events::OnBlendCompleted{"after"});
    // The task needs some time to resume after the event.
    Wait(0.1);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(SpareComponents, SpawnMarkersWrapRoundAndSkillListsHoldFive) {
    const auto& marker = Define("Marker", R"({"components": {"MonsterSpawnPoint": {}},
        "children": {"A": {"position": [1, 0, 0]}, "B": {"position": [2, 0, 0]}}})")
                             .Instantiate()
                             .RequireComponent<MonsterSpawnPoint>();
    // Two children give 1, 2 and then 1 again. The next call would give 2, so the 1 after
    // ResetIndex proves the reset.
    for (const float x : {1, 2, 1}) EXPECT_EQ(marker.SetMonsterPosition().x, x);
    MonsterSpawnPoint::ResetIndex();
    EXPECT_EQ(marker.SetMonsterPosition().x, 1) << "back to the first child";

    const auto skill = [](int key) -> const CharacterSkill& { return *SkillSystem::Instance().GetSkill(key); };
    UserSkillSlotList lists;
    int changes = 0;
    lists.OnUserSkillSlotListChange = [&] { ++changes; };
    // The second 1 is refused as a duplicate and the 6 because the list is full, which leaves five
    // changes out of seven calls.
    for (const int key : {1, 1, 2, 3, 4, 5, 6}) lists.SetSecondSkillList(skill(key));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(lists.GetSecondSkillList().size(), UserSkillSlotList::MostSkills);
    EXPECT_FALSE(lists.RemoveSecondSkillList(skill(6)));
    EXPECT_TRUE(lists.RemoveSecondSkillList(skill(2)));
    EXPECT_FALSE(lists.RemoveFirstSkillList(skill(2))) << "an empty list";
    // One more than before: the two removals that found nothing did not notify.
    EXPECT_EQ(changes, 6);

    lists.SetThirdSkillList(lists.GetSecondSkillList());
    EXPECT_TRUE(lists.SetSecondSkillList(skill(6)));
    EXPECT_EQ(lists.GetThirdSkillList().size(), 4) << "a copy";
    // The lists hold pointers to the skill system's own records, not copies of them.
    EXPECT_EQ(lists.GetSecondSkillList().back(), &skill(6));
    // Filling the third list did not by itself produce any save data for it.
    EXPECT_FALSE(lists.GetThirdSkillListSaveData().has_value());
}

}  // namespace
}  // namespace lf::playtest
