/*
 * Plays whole journeys through the title screen, such as sign-in, consent, naming, updates, bans
 * and outages, and then checks the dialogs, saves and links that come of them. The fixtures built
 * on Journey drive one game through taps and scripts, while OnAServer makes its own drivers
 * against a separate server process, so that two devices can share an account. Requests are
 * awaited through the driver, which is why the helpers take one. A number kept under a single save
 * key tells the tests whose progress was loaded.
 */
#include "app/localization/localization_manager.h"
#include "app/scenes/scene_loading_manager.h"
#include "app/urls.h"
#include "data/save/save_manager.h"
#include "data/tables/banword_table.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "journeys/intercept.h"
#include "journeys/journey.h"
#include "online/client_manager.h"
#include "online/library/backend_client.h"
#include "playtest/title_steps.h"
#include "support/server_process.h"
#include "ui/title/nickname_inputter.h"
#include "ui/title/privacy_policy_popup.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

constexpr char Dialog[] = "WindowOkNoView";
constexpr char MarkKey[] = "JourneyMark";

// Waits through the driver until the task is done and only then reads its result. The lambda holds
// the task by reference, which works because the wait is over before the parameter goes away.
template <class T>
T Await(Driver& driver, Task<T> task) {
    driver.WaitUntil([&task] { return task.IsDone(); }, "the task");
    return task.Result();
}

UgsService& Ugs() { return ClientManager::Instance().UgsService(); }

// Progress that no system touches, so that it says exactly whose save this is.
void SaveMark(Driver& driver, int mark) {
    SaveManager::TrySet(MarkKey, mark);
    // The save is awaited, so a restart or a second device that comes next can count on finding
    // the mark.
    Await(driver, SaveManager::TrySave());
}

// An empty result means that the loaded save holds no mark, which tells a fresh account from one
// with progress.
std::optional<int> Mark() { return SaveManager::Get<int>(MarkKey); }

void ConfirmDialog(Driver& driver, int textKey) {
    driver.WaitFor(Dialog);
    // The expected text comes from the localization key, so rewording a string does not break the
    // journeys. It is read before the tap, which may close the dialog.
    EXPECT_THAT(driver.TextOf(Dialog), HasSubstr(LocalizationManager::Localize(textKey)));
    driver.Tap("WindowOkNoView/Button_Ok");
}

// Expects errors to have been logged, and none but those that begin with the prefix.
void ExpectErrors(const Driver& driver, const std::string& prefix) {
    // Each also holds for an empty list, so without the first matcher a journey whose failure was
    // never logged would pass.
    EXPECT_THAT(driver.Errors(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr(prefix))));
}

class Title : public Journey {
protected:
    // ASSERT_TRUE returns from this helper alone, so after a failed write the test body still goes
    // on. Callers restart the game after publishing.
    void Publish(const std::string& settings) { ASSERT_TRUE(Files::Replace("backend_settings.json", settings)); }

    void ReachConsent() {
        SignIn(*this);
        WaitFor("PrivacyPolicyPopup");
    }
};

// For journeys in which a failed request, which the game logs, is the point.
class TroubledTitle : public Title {
    // Replaces the inherited TearDown, so nothing that it does runs after these journeys. Those
    // that care about the log check it with ExpectErrors.
    void TearDown() override {}
};

TEST_F(Title, ANewPlayerGetsInAndComesBackAloneWithTheirSave) {
    WaitFor("Button_SignIn");
    EXPECT_EQ(IsVisible("Button_Guest"), build::CanUsingGuest);
    Script("start");
    EXPECT_EQ(Await(*this, Ugs().GetPlayerName()).Value(), "Wick");
    EXPECT_EQ(Await(*this, Ugs().GetPushAllow()).Value(), true);
    SaveMark(*this, 42);

    // Nothing is tapped on the sign-in button after this restart. Reaching TouchToStart therefore
    // shows that the player was signed in from what the first run stored.
    Restart();
    WaitFor("TouchToStart");
    Input::PressOtherButton({10, 10});
    WaitUntilGone("TitleView", 2);  // No intro the second time.
    Script("start");
    EXPECT_EQ(Mark(), 42);
    EXPECT_EQ(Await(*this, Ugs().GetPushAllow()).Value(), true);
}

TEST_F(Title, AnotherAccountOnTheSameDeviceStartsFresh) {
    Script("start Ann");
    SaveMark(*this, 1);
    // Without the logout the next start would sign Ann in again by itself. The order Ann, Bob, Ann
    // shows both that her mark stays hidden from him and that his visit does not erase it.
    ClientManager::Instance().Logout();
    Script("restart\nstart Bob");
    EXPECT_EQ(Mark(), std::nullopt);
    ClientManager::Instance().Logout();
    Script("restart\nstart Ann");
    EXPECT_EQ(Mark(), 1);
}

TEST_F(Title, AGuestWhoQuitsAtTheTitleKeepsTheAccountAndTheSave) {
    const auto playAsGuest = [this] {
        WaitFor("Button_SignIn");
        Element(Find("TitleView"), "Button_Guest").Show();  // As in a build that offers it.
        Tap("Button_Guest");
        ConfirmDialog(*this, 1100054);
        Script("wait 1\nstart");
    };
    playAsGuest();
    EXPECT_EQ(SaveManager::Mode(), SaveManager::EMode::Offline);
    SaveMark(*this, 7);
    // The game is quit once with only the title showing, before the guest has signed in again. If
    // that run wrote out an empty record or save, the 7 would be gone.
    Script("restart\nuntil Button_SignIn\nrestart");
    playAsGuest();
    EXPECT_EQ(Mark(), 7);
}

TEST_F(Title, ConsentTogglesFollowEachOther) {
    ReachConsent();
    const auto& popup = Find("PrivacyPolicyPopup").RequireComponent<PrivacyPolicyPopup>();
    // Reads the six toggles in the listed order as one string, with " go" added while the confirm
    // button can be pressed. "011100 go" thus means that Required, Privacy and Terms are on and
    // the rest are off.
    const auto state = [&] {
        std::string bits;
        for (const char* name : {"All", "Required", "Privacy", "Terms", "Ads", "NightAds"}) {
            bits += Element<Toggle>(popup, std::string("Toggle_") + name).IsOn() ? '1' : '0';
        }
        return bits + (Element<Button>(popup, "Button_Confirm").Interactable() ? " go" : "");
    };
    EXPECT_EQ(state(), "000000");
    // The rows run in order on one popup, each from the state that the last one left. Terms
    // completes the required pair, so Required comes on. NightAds brings Ads with it, which turns
    // on All. Switching Privacy off drops Required and All, and switching Ads off takes NightAds
    // along, leaving only Terms. At the end Required clears its pair but spares both ad toggles.
    for (const auto& [toggle, expected] : std::vector<std::pair<std::string, std::string>>{{"Privacy", "001000"},
                                                                                           {"Terms", "011100 go"},
                                                                                           {"NightAds", "111111 go"},
                                                                                           {"Privacy", "000111"},
                                                                                           {"Ads", "000100"},
                                                                                           {"All", "111111 go"},
                                                                                           {"Required", "000011"}}) {
        Tap("Toggle_" + toggle);
        EXPECT_EQ(state(), expected) << toggle;
    }
    Tap("Button_Terms");
    EXPECT_EQ(Device::Get().LastOpenedUrl, Urls::TermsOfService);
}

TEST_F(Title, TheNicknameBoxTrimsCutsAndRefuses) {
    // The word comes from the game's own table, which must have at least one entry for begin() to
    // be read.
    const std::string banned = Table<BanwordDataTable>().Fields.begin()->second.BanWord;
    // Two and twelve letters pass here while one and thirteen fail below, which pins both ends of
    // the length.
    for (const std::string name : {"ab", "등불지기7", "abcdefghijkl"})
        EXPECT_TRUE(NicknameInputter::IsValid(name)) << name;
    // Apart from the first two and the banned word, these names are refused for a character and
    // not for their length: a space, full-width letters, lone Hangul consonants, an emoji and an
    // underscore.
    for (const std::string& name :
         {{"a"}, {"abcdefghijklm"}, {"a b"}, {"ａｂ"}, {"ㄱㄴ"}, {"a😀"}, {"a_b"}, "a" + banned}) {
        EXPECT_FALSE(NicknameInputter::IsValid(name)) << name;
    }

    ReachConsent();
    Script("tap Toggle_Required\ntap Button_Confirm\nuntil NicknameInputter");
    // Nothing has been typed yet, so the button must not accept a tap.
    EXPECT_FALSE(TryTap("Button_Submit"));
    auto& field = Find("Input_Nickname").RequireComponent<TextField>();
    field.SetText("abcdefghijk😀");  // The cut falls inside the emoji, which goes whole.
    EXPECT_EQ(field.Text(), "abcdefghijk");
    // The leading spaces go before the cut is made, so twelve characters of the name itself
    // remain. The twelfth is a space, which names may not contain, and so submitting this text
    // brings up the warning.
    field.SetText("  what a long name  ");
    EXPECT_EQ(field.Text(), "what a long ");
    Script("tap Button_Submit\nwait 1");
    auto& warning = Element<CanvasGroup>(Find("NicknameInputter"), "Warning");
    EXPECT_EQ(warning.Alpha(), 1);
    Wait(2);
    EXPECT_EQ(warning.Alpha(), 0);

    // Closing the box without a valid name is no way past it: the game asks to quit.
    Find("NicknameInputter").Hide();
    Wait(0.1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Title, GoingOfflineFreezesTheGameEvenAcrossASceneChange) {
    Script("start\noffline on\nuntil NetworkWaitView");
    const double frozenAt = Time::Now();
    // The driver's wait goes on while the game's clock stands still, so exact equality is
    // expected.
    Wait(5);
    EXPECT_EQ(Time::Now(), frozenAt);

    // A scene load could set the clock running again. The tolerance of 0.1 allows for a small
    // advance around the load, far less than the ten seconds waited.
    SceneLoadingManager::LoadScene(scene_names::Stage);
    Wait(10);
    EXPECT_NEAR(Time::Now(), frozenAt, 0.1);
    EXPECT_TRUE(IsVisible("NetworkWaitView"));

    Script("offline off\nwait 5\nstart");
    EXPECT_FALSE(IsVisible("NetworkWaitView"));
    // Five seconds are waited after the connection returns. Asking for more than three leaves the
    // game time to notice it before the clock runs on.
    EXPECT_GT(Time::Now(), frozenAt + 3);
}

TEST_F(Title, ARequiredUpdateLeadsToTheStore) {
    // The published version has to be higher than that of the running build, or the dialog would
    // not come. The address in the same entry is the one that the store button must open.
    Publish(R"({"appVersion": {"version": "99.0.0", "url": "https://store.example/new"}})");
    Restart();
    SignIn(*this);
    ConfirmDialog(*this, 1100043);
    EXPECT_EQ(Device::Get().LastOpenedUrl, "https://store.example/new");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(TroubledTitle, ABannedPlayerIsTurnedAwayEitherWay) {
    Script("start Cheat");
    Publish(R"({"bannedAccounts": ["cheat"]})");
    Restart();
    // The first dialog answers the sign-in that the restart makes by itself, the second the one
    // made by hand. The ban is listed in lower case and still holds for the account started as
    // Cheat.
    ConfirmDialog(*this, 1100038);
    SignIn(*this);
    ConfirmDialog(*this, 1100038);
    EXPECT_TRUE(IsVisible("Button_SignIn"));
    ExpectErrors(*this, "2004:");
}

TEST_F(TroubledTitle, ClosingTheSheetBringsTheButtonBack) {
    Script("until Button_SignIn\ntap Button_SignIn\nuntil SignInSheet\nback");
    ConfirmDialog(*this, 1100055);
    // The start goes on from the same title without a restart, which works only if the button came
    // back.
    Script("start");
    ExpectErrors(*this, "Failed");
}

TEST_F(TroubledTitle, TwoFailedVersionChecksAndAnUnreadConsentDoNoHarm) {
    Script("start\nrestart");
    // A returned string takes the place of the backend's answer, and nullopt lets the request
    // through. The count sits behind a shared pointer so that copies of the handler share it and
    // its const call operator can change it. The first two version checks fail and the third gets
    // through.
    Intercept([checks = std::make_shared<int>()](const std::string& request) -> std::optional<std::string> {
        if (request.contains("config.fetch") && ++*checks <= 2) return "down";
        if (request.contains(R"(["has_set_push_allow"])")) return "down";
        return std::nullopt;
    });
    Script("start\nrestart\nstart");
    // The handler is still in place and refuses requests that list that key alone. The stored
    // consent must have outlived the starts that could not read it.
    EXPECT_EQ(Await(*this, Ugs().GetPushAllow()).Value(), true);
    ExpectErrors(*this, "2004:");
}

TEST_F(TroubledTitle, LosingTheSessionBeforeTheLinkQuits) {
    Intercept([isChecked = std::make_shared<bool>()](const std::string& request) -> std::optional<std::string> {
        // This test comes before the flag is set, so the config.fetch that sets it is itself
        // passed on. Later requests that carry a session get an empty result.
        if (*isChecked && request.contains("session_id")) return R"({"result": {}})";
        *isChecked |= request.contains("config.fetch");
        return std::nullopt;
    });
    SignIn(*this);
    ConfirmDialog(*this, 1100053);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// Devices that play against the real server.
class OnAServer : public testing::Test {
protected:
    DriverOptions DeviceOptions(const TemporaryFolder& device) const {
        return {.Game = {.Engine = {.DataFolder = device.Path()}, .ServerUrl = server.Url()}};
    }

    // In another process, since this one holds only one game at a time.
    int StartElsewhere(const TemporaryFolder& device) const {
        // The playtest program must lie in the same folder as this test, whose path is read from
        // /proc and so only on Linux.
        const auto playtest = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
        return std::system(fmt::format("echo start | '{}' run --server {} --data-dir '{}' -", playtest.string(),
                                       server.Url(), device.Path().string())
                               .c_str());
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // server opens its database in it and outlives the process.
    TemporaryFolder serverFolder;
    TemporaryFolder phone;
    TemporaryFolder tablet;
    ServerProcess server{serverFolder.Path() / "server.sqlite"};
};

TEST_F(OnAServer, ASecondDeviceHasTheProgressAndTheFirstQuits) {
    {
        // The inner block ends the first driver before the second is built, because a process
        // holds one game at a time.
        Driver first(DeviceOptions(phone));
        StartGame(first);
        SaveMark(first, 42);
        // The tablet signs in to the same account while the phone's game is still running, and
        // that is what ends the phone's session.
        ASSERT_EQ(StartElsewhere(tablet), 0);
        ConfirmDialog(first, 1100053);
        EXPECT_TRUE(Application::IsQuitRequested());
        ExpectErrors(first, "2503:");
    }
    Driver second(DeviceOptions(tablet));
    StartGame(second);
    EXPECT_EQ(Mark(), 42);
}

TEST_F(OnAServer, WhatAKilledServerMissedIsSentWhenItIsBack) {
    {
        Driver player(DeviceOptions(phone));
        StartGame(player);
        SaveMark(player, 1);
        SaveManager::TrySet(MarkKey, 2);
        auto save = SaveManager::TrySave();
        // One step lets the save get under way before the server dies. Its outcome is awaited but
        // not checked, as the point is what happens later.
        player.Step();
        server.Kill();
        Await(player, std::move(save));
        server.Start();
        // This gives the game time to send the save again by itself. The other device has its own
        // folder, so it can read the 2 only from the server.
        player.Wait(15);
        ExpectErrors(player, "2004:");
    }
    Driver other(DeviceOptions(tablet));
    StartGame(other);
    EXPECT_EQ(Mark(), 2);
}

TEST_F(OnAServer, AWrongPassphraseKeepsTheSheetOpen) {
    ASSERT_EQ(StartElsewhere(phone), 0);
    Driver thief(DeviceOptions(tablet));
    RunScript(thief,
              "until Button_SignIn\ntap Button_SignIn\ntap Input_Name\ntype wick\ntap Input_Passphrase\ntype short");
    // The passphrase typed so far has five characters, too few for the button. The next script
    // types on in the same field until there is enough to submit.
    EXPECT_FALSE(thief.TryTap("Button_Submit"));
    RunScript(thief, "type and wrong\ntap Button_Submit\nuntil Text_Problem");
    // The sheet must say what went wrong without showing the typed passphrase in plain text.
    EXPECT_THAT(thief.TextOf("SignInSheet"),
                testing::AllOf(HasSubstr("does not match"), testing::Not(HasSubstr("wrong"))));
    EXPECT_FALSE(Ugs().IsSignedIn());
}

}  // namespace
}  // namespace lf::playtest
