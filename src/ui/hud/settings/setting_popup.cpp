/*
 * Ties the settings rows to the values of the GameSettingSystem in both directions, and runs the
 * account's buttons. A change by the player goes from the widget into the setting, whose observer
 * redraws the row without a notification, so the round trip ends there. The bindings are made
 * once, at initialisation, while each showing redraws the rows and loads the player id and the
 * link state anew.
 */
#include "ui/hud/settings/setting_popup.h"

#include <algorithm>

#include "app/localization/localization_manager.h"
#include "app/urls.h"
#include "battle/camera/camera_system.h"
#include "contracts/application_utils.h"
#include "data/save/save_manager.h"
#include "engine/platform/device.h"
#include "growth/profile/game_setting_system.h"
#include "growth/profile/player_info_system.h"
#include "online/client_manager.h"
#include "ui/hud/settings/language_select_popup.h"

namespace lf {
namespace {

namespace texts {
constexpr int Linked = 10209;
constexpr int NotLinked = 10210;
constexpr int LinkSucceeded = 1100034;
constexpr int LinkFailed = 1100035;
constexpr int UidCopied = 1100039;
constexpr int AccountTaken = 1100058;
}  // namespace texts

// Sets the switch silently, since a notification would write the value just read back into the
// setting.
void ShowSwitch(SettingListCard& row, bool isOn) {
    row.Toggle->SetIsOnWithoutNotify(isOn);
    row.ShowState(isOn);
}

// Silent for the same reason as the switch. The icon has no steps: a volume of 0.01 counts as on,
// and only 0 shows as off.
void ShowVolume(SettingListCard& row, float volume) {
    row.Slider->SetValueWithoutNotify(volume);
    row.ShowState(volume > 0);
}

}  // namespace

void SettingListCard::ShowState(bool isOn) {
    _iconOn.SetActive(isOn);
    _iconOff.SetActive(!isOn);
}

// The text and the button change together: it can be pressed only while the account is shown as
// not linked.
void SettingPopupView::SetLinkState(bool isLinked) {
    FindText("Button_Link/Text").SetLocalizeID(isLinked ? texts::Linked : texts::NotLinked);
    Link.SetInteractable(!isLinked);
}

void SettingPopupPresenter::OnInitialize() {
    auto& settings = GameSettingSystem::Instance();
    BindSwitch(View().Push, settings.IsPush);
    BindSwitch(View().PushNight, settings.IsPushNight);
    BindSwitch(View().Vibration, settings.IsVibration);
    BindSwitch(View().Effect, settings.IsEffect);
    BindSwitch(View().Damage, settings.IsDamage);
    BindVolume(View().Sound, settings.SoundVolum);
    BindVolume(View().Music, settings.MusicVolum);
    OnShown([this] { Configure(); });
    // Besides being stored, this switch turns the camera's shaking on or off at once. Redraws of
    // the row are silent and do not reach this observer.
    Observe(View().Vibration.Toggle->ValueChanged,
            [](bool isOn) { CameraSystem::Instance().SetEnableCameraShaker(isOn); });

    LocalizationManager_OnLocalizationChanged();
    Observe(LocalizationManager::LocalizationChanged(), [this] { LocalizationManager_OnLocalizationChanged(); });
    BindAccount();
}

// Both observers hold references, so the row and the setting must outlive them. The row belongs to
// the view, the setting to the GameSettingSystem.
void SettingPopupPresenter::BindSwitch(SettingListCard& row, Reactive<bool>& setting) {
    Observe(setting, [&row](bool isOn) { ShowSwitch(row, isOn); });
    Observe(row.Toggle->ValueChanged, [&setting](bool isOn) { setting.Set(isOn); });
}

void SettingPopupPresenter::BindVolume(SettingListCard& row, Reactive<float>& setting) {
    Observe(setting, [&row](float volume) { ShowVolume(row, volume); });
    Observe(row.Slider->ValueChanged, [&setting](float volume) { setting.Set(volume); });
}

void SettingPopupPresenter::Configure() {
    const auto& settings = GameSettingSystem::Instance();
    SettingPopupView& view = View();
    // Pairs each switch with the setting it is bound to in OnInitialize. A new switch needs an
    // entry in both places, or it is not redrawn when the popup opens.
    for (const auto& [row, setting] : {std::pair{&view.Push, &settings.IsPush},
                                       {&view.PushNight, &settings.IsPushNight},
                                       {&view.Vibration, &settings.IsVibration},
                                       {&view.Effect, &settings.IsEffect},
                                       {&view.Damage, &settings.IsDamage}}) {
        ShowSwitch(*row, setting->Value());
    }
    ShowVolume(view.Sound, settings.SoundVolum.Value());
    ShowVolume(view.Music, settings.MusicVolum.Value());
}

void SettingPopupPresenter::BindAccount() {
    View().LinkProgress.Hide();
    // Asked again at every showing, since the link state may have changed since the last one.
    OnShown([this] { Run(LoadUid()); });
    AddTo(SubscribeToText(PlayerInfoSystem::Instance().NickName(), View().CharacterName), this);
    OnClick(View().CopyUid, [] {
        Device::Get().CopyToClipboard(ClientManager::Instance().UgsService().PlayerId());
        ApplicationUtils::ShowNotice(texts::UidCopied);
    });
    OnClick(View().Link, [this] { Run(ButtonLinkToGoogle_OnClick()); });
    OnClick(View().DeleteAccount, [] { GameSettingSystem::Instance().DeleteAccount(); });
    OnClick(View().Logout, [] { GameSettingSystem::Instance().Logout(); });
    OnClick(View().Customer, [] { Device::Get().OpenUrl(Urls::ServiceCenter); });
}

void SettingPopupPresenter::LocalizationManager_OnLocalizationChanged() {
    const auto* info = std::ranges::find(LanguageInfos, LocalizationManager::Language(), &LanguageInfo::Language);
    // A language that is not in the table leaves the flag and the name as they were.
    if (info == LanguageInfos.end()) return;
    View().LanguageImage.SetPicture(info->Image());
    View().LanguageName.SetText(info->Name);
}

Task<> SettingPopupPresenter::LoadUid() {
    auto& client = ClientManager::Instance();
    View().Uid.SetText(client.UgsService().PlayerId());
    const bool isGuest = client.Auth.LoginType == ELoginType::Guest;
    // The login type gives a first answer without waiting: a guest is not linked, and any other
    // login counts as linked until the service replies.
    View().SetLinkState(!isGuest);
    if (isGuest) co_return;

    // Only this reply can correct the first answer, for an account that did not log in as a guest
    // and yet has no Google link. An invalid session quits the game with a message, and any other
    // error leaves the first answer standing.
    const auto isLinked = co_await client.UgsService().IsGoogleLinked();
    if (isLinked.IsOk()) {
        View().SetLinkState(isLinked.Value());
    } else if (isLinked.E() == NetError::Ugs::InvalidSession()) {
        ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    }
}

Task<> SettingPopupPresenter::ButtonLinkToGoogle_OnClick() {
    // Stays up through both waits, the link and the sending of the save. Each case ends in a break
    // and not a return, so that the lines after the switch hide it again whatever the result.
    View().LinkProgress.Show();
    auto& client = ClientManager::Instance();
    switch (co_await client.LinkGuestToGoogle()) {
        case ELinkResult::Linked:
            ApplicationUtils::ShowNotice(texts::LinkSucceeded);
            break;
        case ELinkResult::AlreadyLinked:
            // A second press sends the whole save to the account once more.
            if (!co_await SaveManager::TrySaveGuestToGoogle()) ApplicationUtils::ShowNotice(texts::LinkFailed);
            break;
        case ELinkResult::TakenByAnother:
            ApplicationUtils::ShowNotice(texts::AccountTaken);
            break;
        case ELinkResult::Failed:
            ApplicationUtils::ShowNotice(texts::LinkFailed);
            break;
    }
    // Read after the link and not before, since linking may change the login type. While it is
    // still Guest the button stays usable, and the player can try again.
    View().SetLinkState(client.Auth.LoginType != ELoginType::Guest);
    View().LinkProgress.Hide();
}

}  // namespace lf
