/*
 * Checks what the profile keeps across midnight, scene changes and restarts: login days, nickname
 * and settings, along with the dialogs for signing out and deleting the account. The fixture signs
 * in before it makes the player and setting systems, and the tests move the clock or restart to
 * see what was stored.
 */
#include "app/localization/localization_manager.h"
#include "contracts/dialog_events.h"
#include "contracts/inputter_events.h"
#include "contracts/save_keys.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/audio.h"
#include "engine/platform/preferences.h"
#include "growth/profile/game_setting_system.h"
#include "growth/profile/player_info_system.h"
#include "online/online_fixture.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

class ProfileTest : public GrowthFixture {
protected:
    void MakeMoreSystems() override {
        // Signing in has to come before PlayerInfoSystem is made, and is skipped while an earlier
        // one is still alive.
        if (!PlayerInfoSystem::HasInstance()) SignInForTest(*engine, "Wick");
        Make<PlayerInfoSystem>();
        Make<GameSettingSystem>();
    }

    static PlayerInfoSystem& Player() { return PlayerInfoSystem::Instance(); }
    static GameSettingSystem& Settings() { return GameSettingSystem::Instance(); }
    // Days in all, in this run, and in the best.
    static std::array<int, 3> Days() {
        return {Player().DailyLoginCount().Value(), Player().ContinuousDailyLoginCount().Value(),
                Player().BestContinuousDailyLoginCount().Value()};
    }
};

TEST_F(ProfileTest, LoginDaysAreCountedAtStartsAndAtMidnight) {
    StartScene();
    EXPECT_EQ(Days(), (std::array{1, 1, 1}));
    // The day changes while the game runs, so the count must rise from the running scene and not
    // only at a start.
    Time::ShiftDateTime(24h);
    engine->StepFor(1.1);
    EXPECT_EQ(Days(), (std::array{2, 2, 2}));

    const struct {
        TimeSpan away;
        std::array<int, 3> days;
        bool isReturned;
    } starts[] = {{1h, {2, 2, 2}, false},  {-24h, {2, 2, 2}, false},  // The clock is set back,
                  {24h, {2, 2, 2}, false},                            // and right again.
                  {24h, {3, 3, 3}, false}, {days(7) + 1h, {4, 1, 3}, false}, {days(8), {5, 1, 3}, true}};
    // The rows build on one another. Setting the clock back and right again adds no day. After
    // seven days and an hour the total grows to 4, the run restarts at 1 and the best stays 3.
    // Only the absence of eight days marks a returned user.
    for (const auto& start : starts) {
        RestartGame(start.away);
        EXPECT_EQ(Days(), start.days);
        EXPECT_EQ(Player().IsReturnedUser(), start.isReturned);
    }
}

TEST_F(ProfileTest, TheNicknameComesFromTheBackendWithoutItsNumber) {
    StartScene();
    engine->StepFor(1);
    EXPECT_EQ(Player().NickName().Value(), "Wick");
    // The empty result means that the change was accepted without a refusal.
    EXPECT_EQ(Await(Player().TryChangeNickName("Ember")), std::nullopt);
    EXPECT_EQ(Player().NickName().Value(), "Ember");
}

TEST_F(ProfileTest, ASettingChangedJustBeforeASceneChangeOrTheQuitIsKept) {
    StartScene();
    engine->StepFor(6);
    Settings().MusicVolum.Set(0.25f);
    // The new volume is heard at once, while the stored value follows later. The scene change must
    // write it out before the systems go.
    EXPECT_EQ(Audio::Volume(EAudioTrack::Music), 0.25f);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.5f) << "a slider that is dragged must not write in every frame";
    ChangeScene();
    EXPECT_EQ(Settings().MusicVolum.Value(), 0.25f);

    // No engine step follows these two changes, so only the quit itself can save them.
    Settings().IsDamage.Set(false);
    Settings().IsPush.Set(false);
    RestartGame();
    EXPECT_EQ(Audio::Volume(EAudioTrack::Music), 0.25f);
    EXPECT_FALSE(Settings().IsDamage.Value());
    EXPECT_FALSE(Settings().IsPush.Value());
}

TEST_F(ProfileTest, SigningOutHaltsPlaySavesAndKeepsTheSystemsUntilTheQuit) {
    StartScene();
    engine->StepFor(1);
    Give(item_keys::Diamond, 7);
    {
        Heard<save_events::OnSaveCompleted> saves;
        Heard<dialog_events::OnRequestShow> dialogs;
        Settings().Logout();
        EXPECT_EQ(Time::TimeScale(), 1);
        // A copy of the callback is run, because it may lead to another dialog being recorded, and
        // a growing record could move the callable while it executes.
        std::function(dialogs.at(0).OnOk)();
        engine->StepFor(2);
        // Play stands still and the data is saved, but the systems live on until the player
        // confirms the second dialog. Only that one asks for the quit.
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_FALSE(saves.empty());
        EXPECT_TRUE(StatSystem::HasInstance());
        EXPECT_FALSE(ClientManager::Instance().CanAutoLogin());
        EXPECT_FALSE(Application::IsQuitRequested());
        dialogs.at(1).OnOk();
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

TEST_F(ProfileTest, DeletingTheAccountAsksForTheExactWord) {
    StartScene();
    Heard<inputter_events::OnRequestShow> questions;
    Settings().DeleteAccount();
    // The word comes from the question's own placeholder, so the test holds in any language. It
    // tries the condition alone and never confirms the deletion.
    const std::string word = LocalizationManager::Localize(questions.at(0).Placeholder->Key());
    EXPECT_TRUE(questions[0].OkCondition(word));
    EXPECT_FALSE(questions[0].OkCondition(word + " "));
}

}  // namespace
}  // namespace lf
