#pragma once

#include "engine/canvas/text_field.h"
#include "ui/framework/screen.h"

namespace lf {

// Where the player types a coupon code.
class CouponePopupView : public BasePopupView {
public:
    TextField& InputField = Find<TextField>("InputField");
    Button& ButtonOk = Find<Button>("Button_Ok");
    SceneObject& Loading = Find("Loading");
};

// Sends the code, and locks the popup until the backend has answered.
class CouponePopupPresenter : public Presenter<CouponePopupView> {
    void OnInitialize() override;
    Task<> OnConfirmButton();
    void SetWaiting(bool isWaiting);
};

}  // namespace lf
