/*
 * Fills the input window from a request and reports the player's choice through its callbacks.
 * Show overwrites _request, which the edit observer and both click handlers read, so a replaced
 * request is never answered.
 */
#include "ui/framework/overlays/inputter_popup.h"

namespace lf {

void InputterPopupPresenter::OnInitialize() {
    View().Hide();
    Listen(&InputterPopupPresenter::Show);
    Observe(View().InputField.ValueChanged, [this](const std::string& text) {
        if (_request.OkCondition) View().YesButton.SetInteractable(_request.OkCondition(text));
    });
    // The actions are copied, as one may raise the next request.
    OnClick(View().YesButton, [this] {
        // Either action may be empty; the button then just closes the window.
        if (const auto onYes = _request.OnYes) onYes(View().InputField.Text());
        View().Hide();
    });
    OnClick(View().NoButton, [this] {
        if (const auto onNo = _request.OnNo) onNo();
        View().Hide();
    });
}

void InputterPopupPresenter::Show(const OnRequestShow& request) {
    _request = request;
    View().Title.Apply(request.Title);
    View().Desc.Apply(request.Desc);
    View().Placeholder.Apply(request.Placeholder.value_or(LthEntry()));
    // Without a condition Yes is on from the start.
    View().YesButton.SetInteractable(!request.OkCondition);
    View().Show();
}

}  // namespace lf
