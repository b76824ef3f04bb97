/*
 * Lets damage areas strike targets in a small scene and checks what follows: health, reports,
 * feedback and floating numbers. An area finds its targets either by contact as the engine steps
 * or at once through OverlapSphare, and the target's Health then applies the blow and raises the
 * events. Most tests sweep by hand so that they can count blows exactly. Objects are left where
 * they are created, so areas and targets overlap without being moved.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "game/components.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/damage/floating_text_spawner.h"
#include "kit/damage/health.h"
#include "kit/damage/skill_damage.h"
#include "kit/feedbacks.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class Damage : public testing::Test {
protected:
    static Health& AddTarget(int health = 100) {
        SceneObject& object = SceneObject::Create("Target");
        // The layer has to match the one in the area's "touches" list, or no blow reaches the
        // target.
        object.AddComponent<Collider>(Props{{"layer", "Enemies"}});
        return object.AddComponent<Health>(Props{{"maximum", health}});
    }

    // Deals 10 a hit, with the flat +1.
    static DamageOnTouch& AddArea(Props props = Props::object(), bool touches = false) {
        SceneObject& object = SceneObject::Create("Area");
        // With the collider off the area hits nothing by contact, and only explicit sweeps deal
        // damage.
        object.AddComponent<Collider>(Props{{"radius", 3}, {"touches", {"Enemies"}}}).SetEnabled(touches);
        // Written after the caller's properties, so a damage value passed in them is replaced.
        props["damage"] = 9;
        return object.AddComponent<DamageOnTouch>(props);
    }

    Engine engine;
    // Declared after the engine and so destroyed before it, which ends the observers while the
    // engine is still there.
    Scope scope;
};

TEST_F(Damage, ATouchHitsOnceUnlessItGoesOnHittingBetweenInvincibilities) {
    const Health& target = AddTarget();
    DamageOnTouch& once = AddArea(Props::object(), true);
    engine.StepFor(1);
    EXPECT_EQ(target.CurrentHealth(), 90);

    // The first area must be gone, or its blows could mix with those of the second.
    once.Object().Hide();
    AddArea({{"hitsWhileTouching", true}, {"invincibility", 0.3}}, true);
    engine.StepFor(1);
    // Blows fall at about 0, 0.3, 0.6 and 0.9 seconds, four in all, which takes 90 down to 50.
    EXPECT_EQ(target.CurrentHealth(), 50);
}

TEST_F(Damage, ASweepReachesTheIgnoredAndTheInvincibleButNotTheDead) {
    Health& target = AddTarget(15);
    DamageOnTouch& area = AddArea({{"invincibility", 0.5}}, true);
    area.IgnoreObject(target.Object());
    int hits = 0;
    int deaths = 0;
    scope.Observe(area.OnHitDamageable, [&] { ++hits; });
    scope.Observe(target.OnDeath, [&] { ++deaths; });
    engine.Step();
    EXPECT_EQ(hits, 0);

    area.OverlapSphare();
    area.OverlapSphare();
    // Both sweeps are reported, though the second falls within the half second of invincibility
    // and takes no health.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(target.CurrentHealth(), 5);

    engine.StepFor(1);
    area.OverlapSphare();
    area.OverlapSphare();
    // After a second the target can be hurt again. The first sweep kills it, stopping at 0 and not
    // at -5, and the second passes over the dead target without a report.
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(target.CurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Damage, ASweepSeesTwoHundredColliders) {
    std::vector<Health*> targets;
    // One target more than a sweep can hold, so the last one made is left out.
    for (int i = 0; i < 201; ++i) targets.push_back(&AddTarget());
    AddArea().OverlapSphare();
    EXPECT_EQ(targets[199]->CurrentHealth(), 90);
    EXPECT_EQ(targets[200]->CurrentHealth(), 100);
}

TEST_F(Damage, RepeatsOutliveTheAreaButNotTheTargetsUse) {
    const Health& staying = AddTarget();
    const Health& reused = AddTarget();
    // The invincibility is kept very short so that it does not swallow the repeats. The amount
    // counts all the blows: four of 10 take 100 down to 60.
    DamageOnTouch& area = AddArea({{"repeats", true}, {"amountOfRepeats", 4}, {"invincibility", 0.01}});
    area.OverlapSphare();
    area.Object().Hide();
    // Hidden and shown again with no step between, like a pooled object that is reused at once.
    // Blows still due from the earlier use must not reach the new one.
    reused.Object().Hide();
    reused.Object().Show();
    engine.StepFor(1);
    EXPECT_EQ(staying.CurrentHealth(), 60);
    EXPECT_EQ(reused.CurrentHealth(), 100);
}

TEST_F(Damage, ALimbResistsByTypeAndItsMasterLoses) {
    SceneObject& body = SceneObject::Create("Body");
    const auto& master = body.AddComponent<Health>(Props{{"maximum", 30}});
    SceneObject& tail = SceneObject::Create("Tail", &body);
    tail.AddComponent<Collider>(Props{{"layer", "Enemies"}});
    auto& limb = tail.AddComponent<Health>(Props::parse(
        R"({"maximum": 1, "hasMaster": true, "resistances": {"base": 2, "types": {"fire": 0.25, "frost": 0}}})"));
    std::vector<std::string> marks;
    scope.Observe(master.OnAfflicted, [&](const TypedDamage& damage) { marks.push_back(damage.Type); });
    DamageOnTouch& area =
        AddArea(Props::parse(R"({"typedDamages": [{"type": "fire", "amount": 8}, {"type": "frost", "amount": 50}]})"));

    area.OverlapSphare();
    // The base resistance doubles 9 to 18, fire keeps a quarter of 8, frost is cancelled and the
    // flat one is added, which makes 21. As frost does no damage, it leaves no mark either.
    EXPECT_EQ(master.CurrentHealth(), 30 - (18 + 2 + 1));
    EXPECT_THAT(marks, ElementsAre("fire"));
    // A miss costs nothing, but what the blow carries still takes hold.
    limb.Points.MissPoint = 1'000'000'000;
    // With miss points this high a hit is all but impossible, so the test can rely on a miss
    // without fixing the random numbers.
    area.OverlapSphare();
    EXPECT_EQ(master.CurrentHealth(), 9);
    EXPECT_THAT(marks, ElementsAre("fire", "fire"));
    limb.Points.MissPoint = 0;
    // The first sweep kills the master and the second finds it dead already, so its health stays
    // at 0. The limb's own single point is never spent.
    for (int sweep = 0; sweep < 2; ++sweep) area.OverlapSphare();
    EXPECT_TRUE(master.IsDead());
    EXPECT_EQ(master.CurrentHealth(), 0);
    EXPECT_EQ(limb.CurrentHealth(), 1);
}

TEST_F(Damage, AnAreaPaysForEachHitUnlessItsTargetPreventsThat) {
    AddTarget();
    AddTarget().PreventTakeSelfDamage = true;
    DamageOnTouch& area = AddArea({{"selfDamage", 7}});
    const auto& own = area.Object().AddComponent<Health>(Props{{"maximum", 20}});
    // Both targets are hit, but only the first one costs the area 7, so 20 falls to 13.
    area.OverlapSphare();
    EXPECT_EQ(own.CurrentHealth(), 13);
}

TEST_F(Damage, OnlyLandedSkillHitsAreReportedAndOnlyAreasFollowTheRules) {
    Health& target = AddTarget();
    DamageOnTouch& area = AddArea({{"isSkill", true}});
    area.Object().AddComponent<SkillDamage>().Init(7);
    std::vector<std::pair<int, BigWrapper>> reports;
    scope.Observe(target.OnSkillDamage, [&](int id, const BigWrapper& damage) { reports.emplace_back(id, damage); });

    area.OverlapSphare();
    target.Points.MissPoint = 1'000'000'000;
    area.OverlapSphare();
    // Damage called directly takes exactly 5: it cannot miss, even with the miss points still set,
    // and gets no flat one. It is no skill hit either, so the single report is the 10 from the
    // first sweep.
    target.Damage(5);
    EXPECT_THAT(reports, ElementsAre(Pair(7, 10)));
    EXPECT_EQ(target.CurrentHealth(), 85);
}

TEST_F(Damage, EveryBlowThatLeavesTheTargetStandingIsFeltAMissToo) {
    SceneObject& object = SceneObject::Create("Target");
    object.AddComponent<Collider>(Props{{"layer", "Enemies"}});
    const auto& felt = SceneObject::Create("DamageFeedback", &object).AddComponent<Feedbacks>();
    Health& target = object.AddComponent<Health>(Props{{"maximum", 25}});
    DamageOnTouch& area = AddArea();
    int plays = 0;
    scope.Observe(felt.OnPlayed, [&] { ++plays; });

    struct Case {
        const char* Name;
        int MissPoint;
        int Health, Plays;
    };
    // The blows fall on one target in turn, so each row builds on the last. The miss adds a play
    // without costing health, while the killing blow adds none.
    for (const Case& blow : std::initializer_list<Case>{
             {"a hit", 0, 15, 1},
             {"a miss", 1'000'000'000, 15, 2},
             {"another hit", 0, 5, 3},
             {"the last hit", 0, 0, 3},
         }) {
        SCOPED_TRACE(blow.Name);
        target.Points.MissPoint = blow.MissPoint;
        area.OverlapSphare();
        EXPECT_EQ(target.CurrentHealth(), blow.Health);
        EXPECT_EQ(plays, blow.Plays);
    }
}

TEST_F(Damage, EachKindOfHitFloatsFromItsOwnPoolWhichDropsWhatItCannotHold) {
    RegisterComponents(ComponentRegistry::Get());
    const SceneObject& texts = Templates::Get("scene/floating_texts").Instantiate();
    const auto shown = [&](const char* pool) { return texts.Require<FloatingNumbers>(pool).Showing(); };
    const auto reads = [](const char* text) { return Field(&FloatingNumbers::Number::Text, text); };
    Health& target = AddTarget(10000);
    DamageOnTouch& area = AddArea();

    area.OverlapSphare();
    // One point of defence against no penetration halves the 9, and 4.5 + 1 is shown as 5. The hit
    // counts as a block and so goes to the other pool.
    target.Points.DEFPoint = 1;
    area.OverlapSphare();
    target.Points.MissPoint = 1'000'000'000;
    area.OverlapSphare();
    // This sweep must add no text at all, which is why the lists below hold three entries after
    // four sweeps.
    target.IsFloatingTextFeedback = false;
    area.OverlapSphare();
    EXPECT_THAT(shown("Numbers"), ElementsAre(reads("10"), reads("Miss")));
    EXPECT_THAT(shown("BlockNumbers"), ElementsAre(reads("5")));

    target.IsFloatingTextFeedback = true;
    target.Object().Tag = PlayerTag;
    // The miss points are still set, so these are all misses. They go to the player's pool by the
    // tag, and what comes after the sixth is dropped, not queued.
    for (int hit = 0; hit < 50; ++hit) area.OverlapSphare();
    EXPECT_EQ(shown("PlayerNumbers").size(), 6);
    engine.StepFor(1);
    area.OverlapSphare();
    EXPECT_THAT(shown("PlayerNumbers"), ElementsAre(reads("Miss")));
}

TEST_F(Damage, MadeUpNumbersComeOnceOrInTwoStreamsUntilStopped) {
    RegisterComponents(ComponentRegistry::Get());
    SceneObject& texts = Templates::Get("scene/floating_texts").Instantiate();
    auto& spawner = texts.RequireComponent<FloatingTextSpawner>();
    const auto shown = [&] { return texts.Require<FloatingNumbers>("Numbers").Showing(); };

    for (int once = 0; once < 20; ++once) spawner.TestSpawnOne();
    ASSERT_EQ(shown().size(), 20);
    for (const auto& number : shown()) {
        const int value = std::stoi(number.Text);
        EXPECT_TRUE(value >= 1 && value <= 500) << value;
    }
    engine.StepFor(1);
    EXPECT_TRUE(shown().empty());

    // The first call starts both streams and the next one stops them. The numbers already shown
    // then run out within a second.
    spawner.TestSpawnMany();
    EXPECT_EQ(shown().size(), 2) << "one from each stream at once";
    engine.StepFor(0.5);
    EXPECT_GT(shown().size(), 4);
    spawner.TestSpawnMany();
    engine.StepFor(1);
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace lf
