/*
 * Plays the battle scene and checks where the camera looks, how it shakes, when the game asks for
 * power save and how a boss entrance borrows the view. A test acts through events, controller
 * calls or raw input, lets game time pass, and then reads the camera brain, the controller or an
 * event log. Logs are opened before the action they count, because they hold just what is raised
 * during their life. The idle tests shorten the stage controller's timeout to two seconds, so
 * their waits are chosen around that number.
 */
#include <gmock/gmock.h>

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_shaker.h"
#include "battle/camera/camera_system.h"
#include "battle/camera/character_player_camera.h"
#include "battle/cutscene/cutscene_system.h"
#include "battle/monsters/monster_controller.h"
#include "battle/stage/stage_controller.h"
#include "contracts/hero_events.h"
#include "contracts/hud_events.h"
#include "engine/camera/camera_brain.h"
#include "engine/canvas/input.h"
#include "engine/platform/application.h"
#include "engine/platform/audio.h"
#include "growth/profile/game_setting_system.h"
#include "journeys/battle_journey.h"
#include "kit/brains/ai_brain.h"

namespace lf::playtest {
namespace {

using namespace camera_events;
using BattleCamera = BattleJourney;

TEST_F(BattleCamera, FollowsTheChosenViewAndZoom) {
    auto& controller = *Scenes::FindFirst<CameraController>();
    // The view's forward direction in world space: y falls below zero as the camera tilts down,
    // and the sign of z tells which way along the field it faces.
    const auto sight = [] { return CameraBrain::Instance().View().Rotation * Forward; };
    controller.SwitchCameraZoom(ECameraZoom::Far);
    const float far = controller.Camera().Distance;
    TriggerEvent(OnRequestCameraZoomChange{ECameraZoom::Near});
    // The refused zoom stands between the change to Near and the distance check, so that check
    // also proves that the throw left the distance alone.
    EXPECT_THROW(controller.SwitchCameraZoom(ECameraZoom::None), std::invalid_argument);
    EXPECT_EQ(controller.Camera().Distance, far / 2);

    TriggerEvent(OnRequestCameraModeChange{ECameraMode::Overhead});
    Step();
    // Overhead looks down by 80 degrees, and sin 80° is about 0.985, so y must be near -0.985.
    EXPECT_NEAR(sight().y, -std::sin(glm::radians(80.0f)), 1e-4);

    TriggerEvent(OnRequestCameraModeChange{ECameraMode::DynamicMode});
    KillAllMonsters();  // The second wave comes from behind.
    WaitUntil([&] { return sight().z < 0; }, "the camera to turn round", 10);

    TriggerEvent(hero_events::OnRequestPlayerMove{{1, 0}});  // While he is steered he has no target.
    Wait(1);
    // The hero is steered along x, yet z stays negative: without a target the camera keeps the
    // heading it had turned to.
    EXPECT_LT(sight().z, 0);
}

TEST_F(BattleCamera, EachViewHasItsSwitchAndTheHeroTellsWhomHeIsAfter) {
    auto& controller = *Scenes::FindFirst<CameraController>();
    // The sign is turned, so looking down gives a positive number that compares directly with the
    // sine of the angle.
    const auto pitch = [&] { return -(controller.Object().Rotation() * Forward).y; };
    const struct {
        void (CameraController::*Switch)();
        ECameraMode Mode;
        float Angle;
    } views[] = {{&CameraController::OverheadCameraMode, ECameraMode::Overhead, 80},
                 {&CameraController::NormalCameraMode, ECameraMode::Normal, 45},
                 {&CameraController::DynamicCameraMode, ECameraMode::DynamicMode, 45}};
    for (const auto& view : views) {
        (controller.*view.Switch)();
        EXPECT_EQ(controller.Mode(), view.Mode);
        EXPECT_NEAR(pitch(), std::sin(glm::radians(view.Angle)), 1e-4);
    }
    // The loop ended at 45 degrees. Going back to 80 first gives None an angle that differs from
    // the other two views, so a turn to either would show.
    controller.OverheadCameraMode();
    controller.SwitchCameraMode(ECameraMode::None);
    EXPECT_EQ(controller.Mode(), ECameraMode::None);
    EXPECT_NEAR(pitch(), std::sin(glm::radians(80.0f)), 1e-4) << "None turns nothing";

    controller.SwitchCameraZoom(ECameraZoom::Middle);
    EXPECT_THROW(controller.SwitchCameraZoom(ECameraZoom::None), std::invalid_argument);
    EXPECT_EQ(controller.Zoom(), ECameraZoom::Middle);

    CharacterPlayerCamera& hero = *controller.PlayerCamera();
    std::vector<SceneObject*> told;
    // Declared after the vector, so it is destroyed first, while the vector that the callback
    // writes to still exists.
    Scope scope;
    scope.Observe(hero.OnTargetChanged, [&](SceneObject* target) { told.push_back(target); });
    WaitUntil([&] { return hero.CharacterTarget() != nullptr; }, "a target", 10);
    hero.InvokeOnTargetChanged();
    // Exactly one entry, although the observer was there throughout the wait: finding a target
    // told nobody, and the explicit call did.
    EXPECT_THAT(told, testing::ElementsAre(hero.CharacterTarget()));
    hero.Owner().Brain()->SetTarget(nullptr);
    hero.InvokeOnTargetChanged();
    // With the target cleared the call stays silent, so no null pointer is added.
    EXPECT_EQ(told.size(), 1);
}

TEST_F(BattleCamera, TheFightStaysAboveAnOpenTab) {
    const auto heroY = [] { return CameraBrain::Instance().View().ScreenY; };
    const float usualY = heroY();

    Tap("MainMenuView/Toggle_Growth");
    Wait(1);
    // The open tab must lower the view's ScreenY by more than 0.05; from 0.5, for example, to
    // below 0.45. Closing it brings the old value back to within 0.001.
    EXPECT_LT(heroY(), usualY - 0.05f);
    Back();
    Wait(1);
    EXPECT_NEAR(heroY(), usualY, 0.001f);
}

TEST_F(BattleCamera, ShakesThatOverlapEndWhereTheyBegan) {
    const SceneObject& camera = CameraBrain::Instance().Object();
    CameraShaker::ShakeCamera();
    Wait(0.2);
    EXPECT_NE(camera.LocalPosition, Vec3(0));
    // The second shake begins while the first still holds the camera off its place. Had it taken
    // that displaced position as its rest, the camera would not come back to exactly zero.
    CameraShaker::ShakeCamera();
    Wait(0.6);
    EXPECT_EQ(camera.LocalPosition, Vec3(0));
}

TEST_F(BattleCamera, TremblesOnlyWithVibrationOn) {
    const auto& shaker = CameraBrain::Instance().Object().RequireComponent<CameraNoiseShaker>();
    // Off is tried first, so no tremble left over from the other pass can disturb the check for a
    // zero offset.
    for (const bool isOn : {false, true}) {
        GameSettingSystem::Instance().IsVibration.Set(isOn);
        TriggerEvent(CameraShakeEvent{});
        Wait(0.1);
        EXPECT_EQ(shaker.Offset() != Vec3(0), isOn);
    }
}

TEST_F(BattleCamera, IdlingAsksOnceForPowerSaveWhichSilencesAndSlowsTheDrawing) {
    const EventLog<hud_events::OnRequestShowSaveModePopup> requests;
    Scenes::FindFirst<StageController>()->PowerSaveTimeout = 2;
    // Five idle seconds hold two whole timeouts, yet one request is expected: it is not repeated
    // while nobody answers.
    Wait(5);
    EXPECT_EQ(requests.size(), 1);

    // The second pass proves that leaving the mode undoes both effects: the interval returns to 1
    // and the sound to unmuted.
    for (const bool state : {true, false}) {
        TriggerEvent(OnRequestSetPowerSaveMode{state});
        EXPECT_EQ(Application::Screen().DrawInterval, state ? 6 : 1);
        EXPECT_EQ(Audio::IsMuted(), state);
    }
}

TEST_F(BattleCamera, ATouchEndsPowerSaveAndStartsTheCountAgain) {
    const EventLog<hud_events::OnRequestShowSaveModePopup> requests;
    Scenes::FindFirst<StageController>()->PowerSaveTimeout = 2;
    Wait(2.5);
    ASSERT_EQ(requests.size(), 1);
    // The touch comes at 2.5 s and lifts at 3.5 s. At 5 s a count begun at the press would already
    // have run out, at 4.5 s, while one begun at the lift has reached 1.5 s. At 6 s it has passed
    // 2 s and the second request is there.
    Input::PressPointer({540, 960});
    Wait(1);
    Input::ReleasePointer({540, 960});
    Wait(1.5);
    EXPECT_EQ(requests.size(), 1) << "the count starts again when the finger lifts";
    Wait(1);
    EXPECT_EQ(requests.size(), 2) << "and the mode is off, so it asks again";
}

TEST_F(BattleCamera, AHeldKeyOrATurningWheelKeepsPowerSaveAway) {
    const EventLog<hud_events::OnRequestShowSaveModePopup> requests;
    Scenes::FindFirst<StageController>()->PowerSaveTimeout = 2;
    // One press is held for more than two timeouts, so the key has to count for as long as it is
    // down and not just at the moment it is pressed.
    Input::PressKey('A');
    Wait(5);
    Input::ReleaseKey('A');
    for (int notch = 0; notch < 5; ++notch) {
        // The notches come one second apart, within the two-second timeout, so each has to restart
        // the count.
        Input::TurnWheel({540, 960}, 1);
        Wait(1);
    }
    EXPECT_THAT(requests, testing::IsEmpty());
    // Shows that the silence before came from the input: once it ends, the same timeout does raise
    // its request.
    Wait(2.5);
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(BattleCamera, TypingInTheChatKeepsPowerSaveAway) {
    Script("tap Button_Chat\nuntil ChatPopupView\ntap ChatPopupView/InputField\n");
    const EventLog<hud_events::OnRequestShowSaveModePopup> requests;
    Scenes::FindFirst<StageController>()->PowerSaveTimeout = 2;
    // Five letters, one second apart, outlast the timeout in total but leave no gap as long as it.
    for (int letter = 0; letter < 5; ++letter) {
        Type("a");
        Wait(1);
    }
    EXPECT_EQ(TextOf("ChatPopupView/InputField"), "aaaaa");
    EXPECT_THAT(requests, testing::IsEmpty());
    Wait(2.5);
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(BattleCamera, AnEntranceTakesTheCameraAndAllowsNoSecond) {
    KillAllMonsters();
    KillAllMonsters();
    // Both names refer into the spawner's own container, so they serve while this monster lives.
    // The two cleared waves must have been followed by another, or there is no first entry to
    // take.
    const auto& [id, boss] = *SpawnerSystem::Instance().Monsters().begin();
    const EventLog<CutsceneSystem::OnCutsceneStarted> starts;
    const EventLog<OnBlendCompleted> blends;

    // Both requests come with no frame between them; the single start counted below shows that the
    // second was ignored.
    for (int request = 0; request < 2; ++request) {
        TriggerEvent(CutsceneSystem::OnRequestCutsceneStart{ECutsceneType::BossCutScene, id});
    }
    EXPECT_GT(boss->Object().Position().y, 60);
    Wait(5.5);
    EXPECT_FALSE(CutsceneSystem::Instance().IsPlaying());
    EXPECT_EQ(boss->Object().Position().y, 0);

    // One past the highest id names no living monster, so this request must start nothing.
    const int gone = SpawnerSystem::Instance().Monsters().rbegin()->first + 1;
    TriggerEvent(CutsceneSystem::OnRequestCutsceneStart{ECutsceneType::BossCutScene, gone});
    EXPECT_FALSE(CutsceneSystem::Instance().IsPlaying());
    EXPECT_EQ(starts.size(), 1);
    // One blend leads to the entrance and one back. The size is asserted because the next line
    // reads the second entry.
    ASSERT_EQ(blends.size(), 2);
    EXPECT_EQ(blends[1].CameraName, "BattleCamera");
}

}  // namespace
}  // namespace lf::playtest
