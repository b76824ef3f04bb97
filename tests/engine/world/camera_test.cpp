/*
 * Checks what the camera brain shows while it follows a hero, blends to a cutscene camera and
 * back, and shakes. The fixture sets up a hero, a brain and a following camera, and the tests read
 * the resulting view after stepping the engine.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise_shaker.h"
#include "engine/camera/timeline_player.h"
#include "engine/engine.h"

namespace lf {
namespace {

class Cameras : public testing::Test {
protected:
    // The step at the end lets the brain take up the follower, so a test starts from a settled
    // view.
    Cameras() {
        follower.Follow = hero;
        follower.Object().LocalRotation = FromEulerDegrees({45, 0, 0});
        hero.LocalPosition = {3, 0, 7};
        engine.Step();
    }

    // Declared first, so that an engine exists before the hero and the systems are created.
    Engine engine;
    SceneObject& hero = SceneObject::Create("Hero");
    CameraBrain& brain = CreateSystem<CameraBrain>();
    VirtualCamera& follower = CreateSystem<VirtualCamera>(Props{{"screenY", 0.4}, {"followOffset", {0, 0, 0}}});
};

TEST_F(Cameras, WhatIsFollowedShowsAtTheChosenHeightWithZAwayAndXToTheRight) {
    const Projection projection(brain.View(), {1000, 2000});
    const auto onScreen = [&](const Vec3& offset) {
        return projection.ToScreen(projection.ToCamera(hero.Position() + offset));
    };
    // A screenY of 0.4 on a height of 2000 is 800, and y grows downward, so what lies farther away
    // has a smaller y.
    EXPECT_LT(glm::distance(onScreen(Vec3(0)), Vec2(500, 800)), 0.1f);
    const Vec2 beyond = onScreen({2, 0, 5});
    EXPECT_GT(beyond.x, 500);
    EXPECT_LT(beyond.y, 800);
    EXPECT_LT(glm::distance(projection.FloorAt(beyond).value(), Vec3(5, 0, 12)), 0.01f);
}

TEST_F(Cameras, ATimelineTakesOverWithABlendAndHandsBack) {
    const Vec3 before = brain.View().Position;
    auto& cutsceneCamera = CreateSystem<VirtualCamera>(Props{{"priority", 100}});
    auto& timeline =
        cutsceneCamera.Object().AddComponent<TimelinePlayer>(Props{{"duration", 2}, {"pitch", 0}, {"distance", 5}});

    timeline.Play({0, 0, 20});
    engine.Step();
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_LT(glm::distance(brain.View().Position, before), 1);
    engine.StepFor(1);
    // With pitch 0 and distance 5 the camera stands 5 behind the target along z: 20 - 5 = 15. The
    // blend is over by now and the 2 s timeline still plays.
    EXPECT_LT(glm::distance(brain.View().Position, Vec3(0, 0, 15)), 0.01f);
    engine.StepFor(2);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &follower);
    EXPECT_EQ(brain.View().Position, before);
}

TEST_F(Cameras, AShakeEndsWhereItBeganAndNotAtAllWhileTheShakerIsOff) {
    auto& shaker = brain.Object().AddComponent<CameraNoiseShaker>();
    const Vec3 still = brain.View().Position;
    TriggerEvent(CameraShakeEvent{});
    // The view moves within the event call itself, before another step.
    EXPECT_NE(brain.View().Position, still);
    engine.StepFor(0.6);
    // Exact equality: a shake may leave no small offset behind.
    EXPECT_EQ(brain.View().Position, still);

    shaker.SetEnabled(false);
    TriggerEvent(CameraShakeEvent{});
    EXPECT_EQ(brain.View().Position, still);
}

}  // namespace
}  // namespace lf
