/*
 * Fills the modal dialog from a request and runs the action of the button that is clicked. Show
 * keeps the request until Answer takes it out; a request replaced before that gets no answer.
 */
#include "ui/framework/overlays/window_ok_no.h"

namespace lf {

void WindowOkNoPresenter::OnInitialize() {
    View().Hide();
    Listen(&WindowOkNoPresenter::Show);
    OnClick(View().OkButton, [this] { Answer(&OnRequestShow::OnOk); });
    OnClick(View().NoButton, [this] { Answer(&OnRequestShow::OnNo); });
}

void WindowOkNoPresenter::Show(const OnRequestShow& request) {
    _request = request;
    WindowOkNoView& view = View();
    // Showing it anew puts its buttons on top of the back key's stack, also when it replaces another request.
    view.Hide();
    view.TitleText.Apply(request.Title);
    view.DescriptionText.Apply(request.Description);
    view.Picture.SetPicture(request.Sprite);
    view.PictureFrame.SetActive(!request.Sprite.empty());
    SetShow(view.OkButton, HasFlag(request.Type, EWindowType::Ok));
    SetShow(view.NoButton, HasFlag(request.Type, EWindowType::No));
    // With both buttons, Ok stays off the back key's stack, so that going back does not confirm.
    view.OkBackableButtonHelper.SetEnabled(request.Type != EWindowType::OkNo);
    view.Show();
}

void WindowOkNoPresenter::Answer(std::function<void()> OnRequestShow::* action) {
    // Taken out first, so that a request raised by the action can fill _request without destroying
    // the running callback.
    const OnRequestShow answered = std::exchange(_request, {});
    View().Hide();
    if (answered.*action) (answered.*action)();
}

}  // namespace lf
