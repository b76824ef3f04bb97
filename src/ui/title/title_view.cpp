/*
 * Runs the title scene from start-up to the stage scene. After the services start, an automatic
 * sign-in or a pressed button leads to ProcessAfterLogin, which checks the version, links a Google
 * account, names a new player, settles push consent, waits for a touch and changes the scene. A
 * failed sign-in brings the buttons back. A later step that stops the chain has already quit the
 * game or shown the dialog that will, so its caller just returns.
 */
#include "ui/title/title_view.h"

#include "app/localization/localization_manager.h"
#include "app/presenters/presenter_manager.h"
#include "app/scenes/scene_loading_manager.h"
#include "app/sound/sound_type.h"
#include "build_settings.h"
#include "contracts/application_utils.h"
#include "data/save/save_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/canvas/label.h"
#include "engine/canvas/screen_fader.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "online/start_notices.h"
#include "ui/title/intro_view.h"
#include "ui/title/nickname_inputter.h"
#include "ui/title/privacy_policy_popup.h"

namespace lf {
namespace {

namespace texts {
constexpr int DialogTitle = 1100003;
constexpr int SigningIn = 1100030;
constexpr int TouchToStart = 1100031;
constexpr int Loading = 1100032;
constexpr int Banned = 1100038;
constexpr int UpdateRequired = 1100043;
constexpr int GameServiceFailed = 1100045;
constexpr int StartFailed = 1100046;
constexpr int GuestQuestion = 1100054;
constexpr int SignInFailed = 1100055;
constexpr int LinkTaken = 1100056;
constexpr int LinkFailed = 1100057;
}  // namespace texts

constexpr char IntroWatchedKey[] = "was_intro_watched";
constexpr int FrameRate = 60;
constexpr int VersionAttempts = 3;
constexpr float CurtainSeconds = 0.5f;
constexpr double SigningInSeconds = 1;

ClientManager& Hub() { return ClientManager::Instance(); }

void ShowDialog(int text, std::function<void()> onOk = {}) {
    TriggerEvent(dialog_events::OnRequestShow{
        .Title = LthEntry::New(texts::DialogTitle), .Description = LthEntry::New(text), .OnOk = std::move(onOk)});
}

// Turns a dialog into an awaitable answer: both callbacks hold the same completion, and the first
// button pressed settles it.
Task<bool> Ask(int text, EWindowType type) {
    const Completion<bool> answer;
    TriggerEvent(dialog_events::OnRequestShow{.Type = type,
                                              .Title = LthEntry::New(texts::DialogTitle),
                                              .Description = LthEntry::New(text),
                                              .OnOk = [answer] { answer.Set(true); },
                                              .OnNo = [answer] { answer.Set(false); }});
    return answer.Wait();
}

template <class T>
bool QuitIfTakenOver(const NetResult<T>& result) {
    // True just for a session that is no longer valid. Other errors give false and are left to the
    // caller.
    if (result.IsOk() || result.E() != NetError::Ugs::InvalidSession()) return false;
    ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    return true;
}

bool IsGameServiceError(const NetError& error) {
    return error == NetError::Gpgs::SignInInternalError() || error == NetError::Gpgs::SignInCanceled() ||
           error == NetError::Gpgs::ServicesInitializationFailed();
}

}  // namespace

TitleView::TitleView()
    : _googleLoginButton(Element<Button>(*this, "Button_SignIn")),
      _guestLoginButton(Element<Button>(*this, "Button_Guest")),
      _statusText(Element<Label>(*this, "Text_Status")),
      _touchToStart(Element(*this, "TouchToStart")),
      _nicknameInputter(Element<NicknameInputter>(*this, "NicknameInputter")),
      _privacyPolicyPopup(Element<PrivacyPolicyPopup>(*this, "PrivacyPolicyPopup")),
      _introView(Element<IntroView>(*this, "IntroView")) {}

void TitleView::Awake() {
    ApplicationUtils::SetScreen(FrameRate);
    Life().Observe(_googleLoginButton.Clicked, [this] { Life().Run(Login(ELoginType::Google)); });
    Life().Observe(_guestLoginButton.Clicked, [this] { Life().Run(Login(ELoginType::Guest)); });
}

Task<> TitleView::StartAsync() {
    PresenterManager::Instance().CreatePrePresenters();
    co_await PresenterManager::Instance().CreatePresenters();
    ScreenFader::FadeOut(TitleCurtainId, CurtainSeconds, EEase::InCubic);

    if (const auto error = co_await Hub().Initialize()) {
        // A game service error has its own text; otherwise a start notice's text is preferred to
        // the general one.
        ApplicationUtils::QuitWithMessage(IsGameServiceError(*error)
                                              ? texts::GameServiceFailed
                                              : StartNotices::Get().FailureText.value_or(texts::StartFailed));
        co_return;
    }
    // A guest is not signed in automatically. The record stays: it holds the only credentials of that account.
    if (Hub().Auth.LoginType == ELoginType::Guest) co_return OfferSignInAfter(ELoginResult::NoRecord);
    if (IsAccountLogin(Hub().Auth.LoginType)) {
        ShowStatus(texts::SigningIn);
        // Gives the player time to read the status before an automatic sign-in.
        co_await Delay(SigningInSeconds);
    }
    co_await HandlingLoginResponse(co_await Hub().TryAutoLogin());
}

Task<> TitleView::HandlingLoginResponse(ELoginResult result) {
    // Reached from the automatic sign-in; a pressed button goes through Login and joins at
    // ProcessAfterLogin.
    if (result != ELoginResult::SignedIn) co_return OfferSignInAfter(result);
    Hub().AttributionService().SetUid(Hub().UgsService().PlayerId());
    Hub().AttributionService().SendLoginEvent();
    co_await ProcessAfterLogin(Hub().Auth.LoginType);
}

Task<> TitleView::Login(ELoginType type) {
    // Hidden before the first wait, so that a second press cannot start another login. The ways
    // out that do not sign in show them again.
    HideAllButtons();
    const bool isGuest = type == ELoginType::Guest;
    if (isGuest && !co_await Ask(texts::GuestQuestion, EWindowType::OkNo)) co_return ShowAllButtons();
    const ELoginResult result = co_await (isGuest ? Hub().LoginGuest() : Hub().LoginGoogle());
    if (result != ELoginResult::SignedIn) co_return OfferSignInAfter(result);
    co_await ProcessAfterLogin(type);
}

void TitleView::OfferSignInAfter(ELoginResult failure) {
    // Results other than these two, such as NoRecord, bring the buttons back without a dialog.
    if (failure == ELoginResult::Failed) ShowDialog(texts::SignInFailed);
    if (failure == ELoginResult::Banned) ShowDialog(texts::Banned);
    _statusText.SetText("");
    ShowAllButtons();
}

Task<> TitleView::ProcessAfterLogin(ELoginType type) {
    ShowStatus(texts::Loading);
    if (!co_await IsUpToDate()) co_return;
    if (type == ELoginType::Google && !co_await LinkAccount()) co_return;
    // Whether the player was named just now decides where the push consent comes from.
    const ENaming naming = co_await SetNickName(type);
    if (naming == ENaming::Stopped) co_return;
    if (!co_await SetPushNotification(naming == ENaming::NamedNow)) co_return;
    co_await WaitForAnyTouch();
    co_await ChangeSceneWithIntro();
}

Task<bool> TitleView::IsUpToDate() {
    for (int attempt = 0; attempt < VersionAttempts; ++attempt) {
        const NetResult<bool> isOutdated = co_await Hub().UgsService().ShouldUpdate();
        if (QuitIfTakenOver(isOutdated)) co_return false;
        // An error uses up one of the three attempts, and the next follows at once. A clear answer
        // either way ends the loop.
        if (isOutdated.IsError()) continue;
        if (!isOutdated.Value()) co_return true;
        // The address is copied into the callback, which runs after this task has ended.
        ShowDialog(texts::UpdateRequired, [url = Hub().UgsService().GetUpdateUrl()] {
            Device::Get().OpenUrl(url);
            ApplicationUtils::Quit();
        });
        co_return false;
    }
    ApplicationUtils::QuitWithMessage(texts::StartFailed);
    co_return false;
}

Task<bool> TitleView::LinkAccount() {
    while (true) {
        const ELinkResult result = co_await Hub().LinkGuestToGoogle();
        if (result == ELinkResult::Linked || result == ELinkResult::AlreadyLinked) co_return true;
        // The link does not say why it failed, and without the session no retry could ever succeed.
        if (QuitIfTakenOver(co_await Hub().UgsService().IsGoogleLinked())) co_return false;
        // Waiting for the dialog lets the player set the pace of the retries.
        co_await Ask(result == ELinkResult::TakenByAnother ? texts::LinkTaken : texts::LinkFailed, EWindowType::Ok);
    }
}

Task<TitleView::ENaming> TitleView::SetNickName(ELoginType type) {
    const NetResult<bool> hasName = co_await Hub().UgsService().WasSetPlayerName();
    if (hasName.IsError()) {
        // A lost session has already given its own message, so the general one is for other
        // errors.
        if (!QuitIfTakenOver(hasName)) ApplicationUtils::QuitWithMessage(texts::StartFailed);
        co_return ENaming::Stopped;
    }
    if (hasName.Value()) co_return ENaming::AlreadyNamed;

    // Reached just for an account without a name, before anything is asked of the player.
    SaveManager::DeleteGuestSave();
    _privacyPolicyPopup.Object().Show();
    co_await WaitForSignal(_privacyPolicyPopup.OnConfirm);
    _privacyPolicyPopup.Object().Hide();

    const std::optional<std::string> name = co_await _nicknameInputter.WaitForInput();
    // Closing the nickname box quits the game, as nobody goes on without a name.
    if (!name) {
        ApplicationUtils::Quit();
        co_return ENaming::Stopped;
    }
    if ((co_await Hub().UgsService().SetPlayerName(*name)).IsError()) {
        ApplicationUtils::QuitWithMessage(texts::StartFailed);
        co_return ENaming::Stopped;
    }
    // The popup is hidden by now but still holds the choices, which SetPushNotification reads as
    // well.
    Hub().AttributionService().SendCompleteRegistrationEvent(type, _privacyPolicyPopup.IsAdsAlarmOn(),
                                                             _privacyPolicyPopup.IsNightAdsAlarmOn());
    co_return ENaming::NamedNow;
}

Task<bool> TitleView::SetPushNotification(bool isFirstUser) {
    UgsService& ugs = Hub().UgsService();
    // Other errors here do not stop the start.
    if (QuitIfTakenOver(co_await ugs.InitializePushNotification())) co_return false;

    // Counts for a player who has just seen the popup; for others the stored consent replaces it.
    bool pushAllow = _privacyPolicyPopup.IsAdsAlarmOn();
    if (!isFirstUser) {
        const auto stored = co_await ugs.GetPushAllow();
        // A consent that could not be read is left as it is: this player was never shown the popup.
        if (stored.IsError()) co_return !QuitIfTakenOver(stored);
        // With no consent stored, notifications are off.
        pushAllow = stored.Value().value_or(false);
    }
    co_return !QuitIfTakenOver(co_await ugs.SetPushAllow(pushAllow));
}

Task<> TitleView::WaitForAnyTouch() {
    ShowStatus(texts::TouchToStart);
    _touchToStart.Show();
    return WaitUntil(&Input::AnyButtonPressed);
}

Task<> TitleView::ChangeSceneWithIntro() {
    SoundTypeUtils::TryPlay(ESoundType::Click);
    ShowStatus(texts::Loading);
    _touchToStart.Hide();
    if (Preferences::GetInt(IntroWatchedKey) != 1) {
        co_await _introView.StartIntro();
        // Written after the last slide, so an intro broken off midway plays again at the next
        // start.
        Preferences::SetInt(IntroWatchedKey, 1);
        Preferences::Save();
    }
    ScreenFader::FadeIn(TitleCurtainId, CurtainSeconds, EEase::OutCubic);
    // The scene is loaded once the curtain has had time to close.
    co_await Delay(CurtainSeconds);
    SceneLoadingManager::LoadScene(scene_names::Stage);
}

void TitleView::ShowStatus(int textKey) { _statusText.SetText(LocalizationManager::Localize(textKey)); }

void TitleView::ShowAllButtons() {
    _googleLoginButton.Object().Show();
    // The guest button depends on the build, so a build without guests offers Google alone.
    _guestLoginButton.Object().SetActive(build::CanUsingGuest);
}

void TitleView::HideAllButtons() {
    _googleLoginButton.Object().Hide();
    _guestLoginButton.Object().Hide();
}

}  // namespace lf
