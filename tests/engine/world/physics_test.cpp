/*
 * Checks the physics world's queries, trigger events and separation of crowded colliders, and then
 * the disc solver PushApart by itself. Colliders are made through one helper and configured by
 * properties, where "layer" says what a collider is, "touches" makes it a trigger for the named
 * layers and "blockedBy" lets the named layers push it away.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

using testing::ElementsAre;

Collider& AddCollider(const Vec3& position, const Props& props) {
    SceneObject& object = SceneObject::Create("Thing");
    // Placed before the collider is added, so the collider starts out where it belongs.
    object.LocalPosition = position;
    return object.AddComponent<Collider>(props);
}

const Props Enemy{{"layer", "Enemies"}, {"radius", 0.5}};

TEST(Physics, AnOverlapFindsEnabledSolidsOfItsLayersUpToTheBufferSize) {
    Engine engine;
    // A query radius of 2 and an enemy radius of 0.5 reach centers up to 2.5 away, so 2.4 is found
    // and 2.6 below is not.
    Collider& first = AddCollider({2.4f, 0, 0}, Enemy);
    Collider& second = AddCollider({0, 0, 1}, Enemy);
    AddCollider({2.6f, 0, 0}, Enemy);
    AddCollider({0, 0, 0}, Enemy).SetEnabled(false);
    AddCollider({0, 0, 0}, {{"layer", "Player"}});
    AddCollider({0, 0, 0}, {{"layer", "Enemies"}, {"touches", {"Player"}}});

    std::array<Collider*, 8> buffer;
    const auto overlap = [&](size_t most) {
        const auto found =
            PhysicsWorld::Current().OverlapSphere(Vec3(0), 2, ELayer::Enemies, std::span(buffer).first(most));
        // Copied out, because the result lies in the buffer that the next call writes over.
        return std::vector(found.begin(), found.end());
    };
    // The farther collider comes first, so the order is that of creation and not of distance, and
    // a short buffer keeps the earliest.
    EXPECT_THAT(overlap(8), ElementsAre(&first, &second));
    EXPECT_THAT(overlap(1), ElementsAre(&first));
}

TEST(Physics, ARayMeetsTheNearestShapeWithinItsLength) {
    Engine engine;
    // The box is 2 high around y = -1, so its top is at 0 and its sides at x = 10. The sphere's
    // top is at 2 + 1 = 3, nearer to a ray from above than the floor below it.
    AddCollider({0, -1, 0}, {{"layer", "Ground"}, {"size", {20, 2, 20}}});
    AddCollider({5, 2, 0}, {{"layer", "Ground"}, {"radius", 1}});
    const auto heightBelow = [](const Vec3& origin, float length) -> std::optional<float> {
        const auto hit = PhysicsWorld::Current().Raycast(origin, -Up, length, ELayer::Ground);
        return hit ? std::optional(hit->Point.y) : std::nullopt;
    };
    EXPECT_EQ(heightBelow({0, 10, 0}, 100), 0);
    EXPECT_EQ(heightBelow({5, 10, 0}, 100), 3);
    // This ray ends at y = 1, short of the floor. The last one starts under the box and points
    // away from it.
    EXPECT_EQ(heightBelow({0, 10, 0}, 9), std::nullopt);
    EXPECT_EQ(heightBelow({11, 10, 0}, 100), std::nullopt);
    EXPECT_EQ(heightBelow({0, -3, 0}, 100), std::nullopt);
}

TEST(Physics, ATouchEntersOnceAndIsNewWhenEitherSideIsReused) {
    Engine engine;
    Collider& trigger = AddCollider(Vec3(0), {{"touches", {"Enemies"}}});
    Collider& enemy = AddCollider(Vec3(0), Enemy);
    std::string heard;
    Scope scope;
    scope.Observe(trigger.OnTriggerEnter, [&] { heard += 'E'; });
    scope.Observe(trigger.OnTriggerStay, [&] { heard += 's'; });

    for (const Collider* reused : {&enemy, &trigger, &enemy}) {
        // No step runs between hiding and showing, so the pair overlaps at both steps around it.
        // The touch must still count as new: the first step enters and the second stays.
        reused->Object().Hide();
        reused->Object().Show();
        engine.Step();
        engine.Step();
    }
    EXPECT_EQ(heard, "EsEsEs");
}

TEST(Physics, ACrowdOnOneSpotSpreadsOutAroundWhatDoesNotGiveWay) {
    Engine engine;
    std::vector<Collider*> all{&AddCollider(Vec3(0), {{"layer", "Player"}, {"radius", 2}})};
    for (int i = 0; i < 40; ++i) {
        // All start at the same point, where the distance is zero and gives no direction to push
        // in. The player names no layer that blocks it, so it must not move at all.
        all.push_back(&AddCollider(Vec3(0), {{"layer", "Enemies"}, {"blockedBy", {"Enemies", "Player"}}}));
    }
    engine.StepFor(3);

    EXPECT_EQ(all.front()->Object().Position(), Vec3(0));
    for (const Collider* a : all) {
        for (const Collider* b : all) {
            if (a != b) ASSERT_GT(glm::distance(a->WorldCenter(), b->WorldCenter()), a->Radius + b->Radius - 0.05f);
        }
    }
}

TEST(PushApart, TheGridFindsThePairsThatTestingEveryPairFinds) {
    RandomSource random;
    std::vector<Disc> discs;
    for (int i = 0; i < 400; ++i) {
        // Eight discs are far larger than the rest, so their partners may lie well beyond the
        // reach of a small disc.
        const float radius = i % 50 == 0 ? 3 : random.Range(0.3f, 1.0f);
        discs.push_back({{random.Range(-12.f, 12.f), random.Range(-60.f, 60.f)}, radius, random.Range(1.f, 5.f), 1, 1});
    }
    std::vector<Vec2> expected(discs.size(), Vec2(0));
    for (size_t a = 0; a < discs.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            // The pair is a copy, so its pushes hold what this pair alone gives. Their sums are
            // comparable with one solve over all the discs because pushes add up.
            std::array pair{discs[a], discs[b]};
            if (glm::distance(pair[0].Center, pair[1].Center) >= pair[0].Radius + pair[1].Radius) continue;
            PushApart().Solve(pair);
            // Keeps the comparison from passing with zeros on both sides.
            ASSERT_NE(pair[0].Push, Vec2(0));
            expected[a] += pair[0].Push;
            expected[b] += pair[1].Push;
        }
    }
    PushApart().Solve(discs);
    for (size_t i = 0; i < discs.size(); ++i) ASSERT_LT(glm::distance(discs[i].Push, expected[i]), 1e-4f) << i;
}

}  // namespace
}  // namespace lf
