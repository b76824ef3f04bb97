#pragma once

#include "ui/framework/screen.h"

namespace lf {

// One row of the settings, with either a switch or a volume slider.
class SettingListCard : public Widget {
public:
    void ShowState(bool isOn);

    lf::Toggle* Toggle = FindOptional<lf::Toggle>("Toggle");
    lf::Slider* Slider = FindOptional<lf::Slider>("Slider");

private:
    SceneObject& _iconOn = Find("Icon_ON");
    SceneObject& _iconOff = Find("Icon_OFF");
};

// The player's settings and account.
class SettingPopupView : public BasePopupView {
public:
    void SetLinkState(bool isLinked);

    SettingListCard& Push = Find<SettingListCard>("List_Push");
    SettingListCard& PushNight = Find<SettingListCard>("List_PushNight");
    SettingListCard& Sound = Find<SettingListCard>("List_Sound");
    SettingListCard& Music = Find<SettingListCard>("List_Music");
    SettingListCard& Vibration = Find<SettingListCard>("List_Vibration");
    SettingListCard& Effect = Find<SettingListCard>("List_Effect");
    SettingListCard& Damage = Find<SettingListCard>("List_Damage");

    Label& Uid = Find<Label>("Text_UID");
    Label& CharacterName = Find<Label>("Text_CharacterName");
    Image& LanguageImage = Find<Image>("Button_Language/Icon");
    Label& LanguageName = Find<Label>("Button_Language/Text");
    Button& CopyUid = Find<Button>("Button_UserID");
    Button& Link = Find<Button>("Button_Link");
    SceneObject& LinkProgress = Find("LinkProgress");
    Button& DeleteAccount = Find<Button>("Button_DeleteAccount");
    Button& Logout = Find<Button>("Button_Logout");
    Button& Customer = Find<Button>("Button_Customer");
};

// Edits the values of the GameSettingSystem, and offers the account's actions.
class SettingPopupPresenter : public Presenter<SettingPopupView> {
    void OnInitialize() override;

    void BindSwitch(SettingListCard& row, Reactive<bool>& setting);
    void BindVolume(SettingListCard& row, Reactive<float>& setting);
    void BindAccount();
    // Sets every row to its setting again, as the popup opens.
    void Configure();
    // The flag and the name of the language in use.
    void LocalizationManager_OnLocalizationChanged();
    Task<> LoadUid();
    // Links a guest to the account, or sends the whole save to an account that was linked before.
    Task<> ButtonLinkToGoogle_OnClick();
};

}  // namespace lf
