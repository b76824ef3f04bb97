#pragma once

#include "ui/framework/screen.h"

namespace lf {

// Hot time: what its two buffs give, how long they still run, and the button that starts or extends them.
class HotTimePopupView : public BasePopupView {
public:
    LocalizationTextHelper& RemainingTime = FindText("Text_RemainingTime");
    LocalizationTextHelper& HotTime_Free_Text = FindText("Button_Free/Text_Price");
    LocalizationTextHelper& HotTime_Ads_Text = FindText("Button_Ads/Text_Price");
    Button& HotTime_Free_Button = Find<Button>("Button_Free");
    Button& HotTime_Ads_Button = Find<Button>("Button_Ads");
};

// Offers the day's free use first, then the advertisement uses.
class HotTimePopupPresenter : public Presenter<HotTimePopupView> {
    void OnInitialize() override;

    void Renew();
    void RenewButtons();
    void RenewRemainingTime();
};

}  // namespace lf
