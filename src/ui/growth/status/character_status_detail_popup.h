#pragma once

#include "ui/framework/screen.h"
#include "ui/title/nickname_inputter.h"

namespace lf {

// One line of the status list.
class StatusCard : public Widget {
public:
    void SetStatValue(const BigWrapper& value) { Text_Value.SetFormat(value.ToUnitString()); }

    LocalizationTextHelper& Text_Stat = FindText("Name");
    LocalizationTextHelper& Text_Value = FindText("Value");
};

// The hero's name, level, final figures and every bonus.
class CharacterStatusDetailPopupView : public BasePopupView {
public:
    Label& NickName = Find<Label>("Text_NickName");
    LocalizationTextHelper& Level = FindText("Text_Level");
    Button& NickNameChangeButton = Find<Button>("Button_Rename");
    // A window of its own, on top of this one.
    lf::NicknameInputter& NicknameInputter =
        Require<lf::NicknameInputter>(Layouts::Load("title/NicknameInputter", &Object()));

    StatusCard& FinalDamage = Find<StatusCard>("FinalDamage");
    StatusCard& FinalCriDamage = Find<StatusCard>("FinalCriDamage");
    StatusCard& FinalSuperCriDamage = Find<StatusCard>("FinalSuperCriDamage");
    StatusCard& FinalSuperx2CriDamage = Find<StatusCard>("FinalSuperx2CriDamage");
    StatusCard& FinalHP = Find<StatusCard>("FinalHP");
    StatusCard& FinalDEF = Find<StatusCard>("FinalDEF");
    ElementPool<StatusCard> Bonuses{Find<StatusCard>("Bonus")};
};

// Fills the list at each opening, and sells a new nickname.
class CharacterStatusDetailPopupPresenter : public Presenter<CharacterStatusDetailPopupView> {
    void OnInitialize() override;
    void ShowFinalStats();
    void ShowBonuses();
    Task<> ChangeNickname();
    bool CanPayOrOfferShop();

    Task<> _renaming;
};

}  // namespace lf
