/*
 * These journeys change settings, names, coupons and account links as a player would, mostly
 * through short scripts of taps, and check that each change shows, lasts through a restart and
 * costs or pays the right amount. Several of them alter the state between a question and its
 * answer: the diamonds drop, the session ends or the scene is replaced. Where the server's answer
 * itself matters, Intercept supplies it for chosen requests. Fixtures with an empty TearDown serve
 * the tests that expect logged errors and check them on their own.
 */
#include "app/scenes/scene_loading_manager.h"
#include "battle/camera/camera_system.h"
#include "contracts/backend_dto.h"
#include "data/save/save_manager.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/platform/audio.h"
#include "growth/profile/game_setting_system.h"
#include "journeys/battle_journey.h"
#include "journeys/intercept.h"
#include "online/library/backend_client.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

class Settings : public BattleJourney {
protected:
    void Open(const std::string& entry) { Script("tap Button_Menu\ntap " + entry); }
    // Stops after the first confirmation, with a second window still waiting for its Ok. The tests
    // tap that one themselves, so they can change the balance or the session just before the
    // payment.
    void AskForName(const std::string& name) {
        Script("tap Button_Rename\ntap Input_Nickname\ntype " + name +
               "\ntap Button_Submit\ntap WindowOkNoView/Button_Ok\nwait 1");
    }
    static void SetDiamonds(int count) {
        // Adds the difference, which may be negative: going from 500 to 499 adds -1.
        InventorySystem::Instance().GetItem(item_keys::Diamond).Add(count - Owned(item_keys::Diamond));
    }
};

TEST_F(Settings, ChangesTakeEffectAtOnceAndSurviveARestart) {
    Open("Button_Settings");
    Script("tap List_Damage/Toggle\ndrag List_Music/Slider -600 0\ntap Button_Language\ntap Toggle_es");
    EXPECT_EQ(Audio::Volume(EAudioTrack::Music), 0);
    EXPECT_TRUE(IsVisible("List_Music/Icon_OFF"));
    EXPECT_THAT(TextOf("SettingPopupView"), testing::AllOf(HasSubstr("Música"), HasSubstr("Español")));

    // One step back closes only the language list and leaves the settings under it open.
    Script("back\nwait 1");
    EXPECT_FALSE(IsVisible("LanguageSelectPopupView"));
    EXPECT_TRUE(IsVisible("SettingPopupView"));

    ComeBackAfter(0);
    Open("Button_Settings");
    Wait(1);
    EXPECT_FALSE(GameSettingSystem::Instance().IsDamage.Value());
    EXPECT_THAT(TextOf("SettingPopupView"), HasSubstr("Música"));
}

TEST_F(Settings, PowerSaveTalliesLootAndWakesUnderAFinger) {
    Open("Button_PowerSave");
    // One and a half seconds put the clock safely inside its first full second, so it reads
    // 00:00:01.
    Wait(1.5);
    EXPECT_TRUE(CameraSystem::Instance().IsPowerSaveMode());
    EXPECT_EQ(TextOf("Text_ProgressTime"), "00:00:01");
    // Two drops of 21 of the same item share one slot, which reads their sum of 42.
    for (int drop = 0; drop < 2; ++drop) Script("grant 12 21");
    EXPECT_THAT(TextOf("SaveModePopupView/Slot"), HasSubstr("42"));

    // The screen wakes only while the finger is down: the release brings power saving back, and
    // the close button is what ends it.
    Input::PressPointer({540, 300});
    Wait(0.1);
    EXPECT_FALSE(CameraSystem::Instance().IsPowerSaveMode());
    Input::ReleasePointer({540, 300});
    Wait(0.1);
    EXPECT_TRUE(CameraSystem::Instance().IsPowerSaveMode());

    Script("tap SaveModePopupView/Button_Close\nwait 1");
    EXPECT_FALSE(CameraSystem::Instance().IsPowerSaveMode());
}

TEST_F(Settings, TheStatusListNamesEveryBonusAndIsFreshAtEachOpening) {
    // The list is opened and closed once before the bonus changes, so a list filled only at its
    // first opening would still show the old value.
    Script("tap Button_Portrait\nwait 0.5\nback\nwait 0.5");
    Boost(EStats::SlateDEFAdd, 2500);
    Tap("Button_Portrait");
    EXPECT_EQ(TextOf("Bonus[38]/Name"), "Slate Defense");
    // A stat of 2500 reads as 25%, a hundred points to the percent.
    EXPECT_EQ(TextOf("Bonus[38]/Value"), "25%");
    Script("labels");
}

TEST_F(Settings, ARenameIsPaidOnlyIfTheDiamondsAreStillThere) {
    Tap("Button_Portrait");
    SetDiamonds(500);
    AskForName("Ember");
    Script("tap WindowOkNoView/Button_Ok\nwait 1");
    EXPECT_EQ(TextOf("CharacterStatusDetailPopupView/Text_NickName"), "Ember");
    EXPECT_EQ(Owned(item_keys::Diamond), 0);

    SetDiamonds(500);
    AskForName("Cinder");
    // The question was asked with 500 diamonds in hand, and one is gone before the Ok. The price
    // is checked again at that moment, so the name stays and the 499 are not touched.
    SetDiamonds(499);
    Script("tap WindowOkNoView/Button_Ok\nwait 1");
    EXPECT_EQ(TextOf("CharacterStatusDetailPopupView/Text_NickName"), "Ember");
    EXPECT_EQ(Owned(item_keys::Diamond), 499);
}

TEST_F(Settings, ACouponPaysOnceEvenIfItsSceneEndsBeforeTheAnswer) {
    const EventLog<inventory_events::OnRequestAddItem> grants;
    // Counts the coupon's grants by their source, so items given for other reasons don't disturb
    // the count.
    const auto paid = [&] {
        return std::ranges::count(grants, "couponeReward", &inventory_events::OnRequestAddItem::SourceID);
    };
    const auto typeCode = [this](const std::string& code) {
        Open("Button_Coupon");
        Tap("CouponePopupView/InputField");
        Type(code);
    };
    typeCode(" welcome ");
    // The scene change is requested first and the line break submits the code after it, so the
    // popup's scene is on its way out when the answer comes. The reward must still be granted, and
    // once.
    SceneLoadingManager::LoadScene(scene_names::Stage);
    Type("\n");
    WaitFor("LoadingProgressBar");
    WaitUntilGone("LoadingProgressBar");
    EXPECT_EQ(paid(), 1);

    // The same code, as typed with the spaces of other keyboards and input methods.
    for (const std::string code : {"welcome", "\u3000Welcome\u3000", "\twelcome\u00A0\u2003"}) {
        Script("back\nwait 1");
        typeCode(code);
        // Here the code goes in by the button. Each spelling is trimmed and matched without regard
        // to case, so it counts as the coupon used above.
        Script("tap CouponePopupView/Button_Ok\nuntil WindowOkNoView");
        EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("already used")) << code;
        Script("tap WindowOkNoView/Button_Ok");
    }
    EXPECT_EQ(paid(), 1);
}

// For journeys in which the game is meant to log an error.
class FailingSettings : public Settings {
    // Leaves out the base's TearDown; the tests of this fixture check Errors() themselves.
    void TearDown() override {}
};

TEST_F(FailingSettings, ARenameThatFailsSaysSoAndCostsNothing) {
    Tap("Button_Portrait");
    SetDiamonds(500);
    AskForName("Ember");
    // The session ends between the question and the Ok, so the rename request fails after the
    // player has agreed to pay.
    BackendClient::Get().SignOut(false);
    Script("tap WindowOkNoView/Button_Ok\nwait 1");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("could not be changed"));
    EXPECT_EQ(Owned(item_keys::Diamond), 500);
    EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("Nobody is signed in")));
}

TEST_F(FailingSettings, ACouponAnswerThatCannotBeHonouredSaysSoAndGrantsOnlyWhatItCanRead) {
    const auto redeem = [this](const nlohmann::json& answer) {
        // The answer is JSON written as a string inside another JSON object, hence the two dumps.
        // An empty optional lets requests other than the coupon's go on as usual.
        Intercept([result = nlohmann::json{{"result", answer.dump()}}.dump()](const std::string& request) {
            return request.contains("UseCoupon") ? std::optional(result) : std::nullopt;
        });
        Open("Button_Coupon");
        Tap("CouponePopupView/InputField");
        Type("welcome");
        Script("tap CouponePopupView/Button_Ok\nwait 1");
    };
    for (const int exitCode : {ExitCode::ERROR, 9}) {
        redeem({{"is_succeed", exitCode}, {"reward", nlohmann::json::array()}});
        EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("could not be checked")) << exitCode;
        Script("tap WindowOkNoView/Button_Ok\nback\nwait 1");
    }
    // A refusal given as an exit code is told to the player but is not logged as an error.
    EXPECT_THAT(Errors(), testing::IsEmpty());

    // The first reward's count cannot be read and the second's can. The bad entry is logged and
    // skipped, and the 5 gold after it still arrive.
    const auto gold = Owned(item_keys::Gold);
    redeem({{"is_succeed", ExitCode::SUCCESS},
            {"reward",
             {{{"item_key", item_keys::Diamond}, {"item_count", "1.2.3"}},
              {{"item_key", item_keys::Gold}, {"item_count", "5"}}}}});
    EXPECT_EQ(Owned(item_keys::Gold), gold + 5);
    EXPECT_EQ(Owned(item_keys::Diamond), 0);
    EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("unreadable count \"1.2.3\"")));
}

using GuestSettings = Journey;

// Starts on the plain Journey, at the title screen, because the guest's sign-in is part of what is
// tested. The seven items granted as a guest must be there after a restart in cloud mode.
TEST_F(GuestSettings, ALinkedGuestIsShownAsLinkedAndKeepsTheSave) {
    WaitFor("Button_SignIn");
    Element(Find("TitleView"), "Button_Guest").Show();  // As in a build that offers it.
    Script("tap Button_Guest\ntap WindowOkNoView/Button_Ok\nwait 1\nstart\ngrant 12 7");
    Script(
        "tap Button_Menu\ntap Button_Settings\ntap Button_Link\ntap SignInSheet/Button_Submit\nuntil WindowOkNoView");
    EXPECT_THAT(TextOf("Button_Link"), HasSubstr("Account linked"));

    Script("restart\nstart");
    EXPECT_EQ(SaveManager::Mode(), SaveManager::EMode::Cloud);
    EXPECT_EQ(InventorySystem::Instance().GetItem(12).Quantity().Value(), 7);
}

// The account was linked on the server, but the game ended before it knew: it still plays as a guest, and the link
// button sends the save to the account. When the account does not take it, the player is told.
class FailingGuestSettings : public Journey {
    void TearDown() override {}
};

TEST_F(FailingGuestSettings, ASaveThatTheLinkedAccountDoesNotTakeSaysTheLinkFailed) {
    WaitFor("Button_SignIn");
    Element(Find("TitleView"), "Button_Guest").Show();
    Script("tap Button_Guest\ntap WindowOkNoView/Button_Ok\nwait 1\nstart");
    // The account looks linked while its save is refused, and other requests pass through.
    // Requests are matched as text, so the patterns depend on there being no space after the
    // colon.
    Intercept([](const std::string& request) -> std::optional<std::string> {
        if (request.contains(R"("op":"auth.info")")) return R"({"result":{"name":"mira","account":"google-mira"}})";
        if (request.contains(R"("op":"cloud.save")")) {
            return R"({"error":{"kind":"Internal","message":"The save could not be written"}})";
        }
        return std::nullopt;
    });
    Script("tap Button_Menu\ntap Button_Settings\ntap Button_Link\nuntil WindowOkNoView");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("could not be linked"));
    EXPECT_FALSE(IsVisible("SettingPopupView/LinkProgress"));
    // Each asks nothing about how many errors were logged, only that none is of another kind.
    EXPECT_THAT(Errors(), testing::Each(HasSubstr("The save could not be written")));
}

}  // namespace
}  // namespace lf::playtest
