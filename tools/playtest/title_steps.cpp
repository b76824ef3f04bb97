/*
 * Taps through the title scene until a given condition holds. LeaveTitle and EnterGame share one
 * polling loop and differ only in that condition, which is looser for LeaveTitle. Each pass
 * answers at most one kind of prompt, whichever is visible, so the prompts may come in varying
 * order or be absent. SignIn serves the loop and can also be called alone.
 */
#include "playtest/title_steps.h"

#include "app/scenes/scene_loading_manager.h"
#include "app/scenes/startup_state.h"
#include "contracts/scene_names.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "ui/content/shop/ads_package_guide_popup.h"

namespace lf::playtest {
namespace {

constexpr char DefaultNickname[] = "Wick";
constexpr char Passphrase[] = "playtest passphrase";
constexpr char SignInButton[] = "TitleView/Button_SignIn";
constexpr char Dialog[] = "WindowOkNoView";
constexpr double SecondsAllowed = 120;

// The old content is cleared after the tap and before the typing, so the new text replaces a
// prefilled name instead of joining it.
void Fill(Driver& driver, std::string_view field, const std::string& text) {
    driver.Tap(field);
    driver.Find(field).RequireComponent<TextField>().SetText("");
    driver.Type(text);
}

void AnswerTitle(Driver& driver, const std::string& account) {
    // Tested before the prompts, so that a dialog ends the attempt with its own text instead of
    // being tapped around until the deadline.
    if (driver.IsVisible(Dialog)) throw std::runtime_error("the title says: " + driver.TextOf(Dialog));
    if (driver.IsVisible(SignInButton)) {
        SignIn(driver, account);
    } else if (driver.IsVisible("PrivacyPolicyPopup")) {
        driver.Tap("PrivacyPolicyPopup/Toggle_All");
        driver.Tap("PrivacyPolicyPopup/Button_Confirm");
        driver.WaitUntilGone("PrivacyPolicyPopup", Driver::Patience);
    } else if (driver.IsVisible("NicknameInputter")) {
        Fill(driver, "NicknameInputter/Input_Nickname", account.empty() ? DefaultNickname : account);
        driver.Tap("NicknameInputter/Button_Submit");
        driver.WaitUntilGone("NicknameInputter", Driver::Patience);
    } else if (driver.IsVisible("TitleView/TouchToStart") || driver.IsVisible("IntroView/Prompt")) {
        driver.TapAt({540, 960});
    }
}

// Either condition is enough: the stage may still be loading, or the game may already be playing.
bool HasLeftTitle() { return IsPlaying() || SceneLoadingManager::LastLoadedSceneName() == scene_names::Stage; }

// Answers whatever the title asks until `isDone`.
void AnswerTitleUntil(Driver& driver, const std::string& account, bool (*isDone)()) {
    // Scripts jump ahead in the stages, and do not expect the offer that this would bring up.
    Preferences::SetInt(AdsPackageGuidePopupPresenter::OpenedPreference, 1);
    // One deadline covers the whole way through the title, not each prompt.
    const double deadline = Time::Now(EClock::Real) + SecondsAllowed;
    while (!isDone()) {
        if (Time::HasReached(deadline, EClock::Real)) {
            throw std::runtime_error("the game did not get past the scene " + Scenes::ActiveName());
        }
        if (Scenes::IsLoaded(scene_names::Title)) AnswerTitle(driver, account);
        // The result is ignored because the loop tests isDone itself. The short wait paces the
        // polling and still ends the loop soon after the condition comes true.
        driver.TryWaitUntil(isDone, 0.1);
    }
}

}  // namespace

bool IsPlaying() { return StartupState::IsLoadCompleted() && !Scenes::IsLoaded(scene_names::Loading); }

void SignIn(Driver& driver, const std::string& account) {
    driver.WaitFor(SignInButton);
    driver.Tap(SignInButton);
    driver.WaitFor("SignInSheet");
    const bool isServer = driver.IsVisible("SignInSheet/Input_Passphrase");
    // With a passphrase field a name is always filled in, "Wick" if none was given. Without one,
    // an empty account leaves the sheet's own name alone.
    if (!account.empty() || isServer)
        Fill(driver, "SignInSheet/Input_Name", account.empty() ? DefaultNickname : account);
    if (isServer) Fill(driver, "SignInSheet/Input_Passphrase", Passphrase);
    driver.Tap("SignInSheet/Button_Submit");
    constexpr char Problem[] = "SignInSheet/Text_Problem";
    // Either outcome ends the wait. Waiting only for the sheet to close would turn a refused
    // sign-in into a timeout and lose the message thrown below.
    driver.WaitUntil([&] { return !driver.IsVisible("SignInSheet") || driver.IsVisible(Problem); }, "the sign-in");
    if (driver.IsVisible(Problem)) throw std::runtime_error("the sign-in sheet says: " + driver.TextOf(Problem));
}

void SignInAsGuest(Driver& driver) {
    driver.WaitFor(SignInButton);
    // The click is emitted on the button itself, not tapped on the screen, which is how this works
    // where the button is hidden.
    driver.Find("TitleView").Require<Button>("Button_Guest").Clicked.Emit();
    driver.Tap("WindowOkNoView/Button_Ok");
    driver.WaitUntilGone(Dialog, Driver::Patience);
}

void LeaveTitle(Driver& driver, const std::string& account) { AnswerTitleUntil(driver, account, HasLeftTitle); }

void EnterGame(Driver& driver, const std::string& account) { AnswerTitleUntil(driver, account, IsPlaying); }

void StartGame(Driver& driver, const std::string& account) {
    EnterGame(driver, account);
    for (const char* book : {"AttendanceBookReturnedPopupView", "AttendanceBookTabView"}) {
        if (driver.IsVisible(book)) driver.Find(book).Hide();
    }
}

}  // namespace lf::playtest
